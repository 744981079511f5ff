#include "widgets/cloud_server/console_icons.h"

// The resources live in orvo_app; a static library needs them registered by hand.
static void registerConsoleResources() {
    Q_INIT_RESOURCE(cloud_server_console);
}

namespace orvo {

QIcon consoleIcon(const QString& name) {
    static const bool registered = (registerConsoleResources(), true); // once per process
    Q_UNUSED(registered);
    return QIcon(QStringLiteral(":/icons/cloud_server_console/%1.svg").arg(name));
}

} // namespace orvo
