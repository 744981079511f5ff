#include "widgets/menu/shell_icons.h"

// The icons live in orvo_app's resources; a static library needs them registered by hand.
static void registerShellIconResources() {
    Q_INIT_RESOURCE(shell_icons);
}

namespace orvo {

QIcon shellIcon(const QString& name) {
    static const bool registered = (registerShellIconResources(), true); // once per process
    Q_UNUSED(registered);
    return QIcon(QStringLiteral(":/icons/shell/%1.svg").arg(name));
}

} // namespace orvo
