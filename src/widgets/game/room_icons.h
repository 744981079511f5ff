#pragma once

#include <QIcon>
#include <QString>

namespace orvo {

// The line icons of a room's page ("home", "share", "sync", "medal", …); tint them with TintedIcon.
QIcon roomIcon(const QString& name);

} // namespace orvo
