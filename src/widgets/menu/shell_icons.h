#pragma once

#include <QIcon>
#include <QString>

namespace orvo {

// The line icons of the shell (menu, title bar, settings), from resources/shell_icons.qrc; tint
// them with TintedIcon.
QIcon shellIcon(const QString& name);

} // namespace orvo
