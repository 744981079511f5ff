#pragma once

#include <QIcon>
#include <QString>

namespace orvo {

// The drawings of the console, its command input and the dashboard: "terminal", "code",
// "computer", "dashboard", "gamepad", "search", "close", "help", "eye", "send", "cleaning".
QIcon consoleIcon(const QString& name);

} // namespace orvo
