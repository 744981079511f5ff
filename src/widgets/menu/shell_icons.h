#pragma once

#include <QIcon>
#include <QString>

namespace orvo {

// The line icons of the shell (menu, title bar, settings), from resources/shell_icons.qrc; tint
// them with TintedIcon.
inline QIcon shellIcon(const QString& name) {
    return QIcon(QStringLiteral(":/icons/shell/%1.svg").arg(name));
}

} // namespace orvo
