#include "widgets/game/room_icons.h"

// The resources live in orvo_app; a static library needs them registered by hand.
static void registerRoomResources() {
    Q_INIT_RESOURCE(room_detail);
}

namespace orvo {

QIcon roomIcon(const QString& name) {
    static const bool registered = (registerRoomResources(), true); // once per process
    Q_UNUSED(registered);
    return QIcon(QStringLiteral(":/icons/room/%1.svg").arg(name));
}

} // namespace orvo
