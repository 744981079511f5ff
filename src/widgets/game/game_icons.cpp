#include "widgets/game/game_icons.h"

// The resources live in orvo_app; a static library needs them registered by hand.
static void registerGameResources() {
    Q_INIT_RESOURCE(games);
}

namespace orvo {

void initGameResources() {
    static const bool registered = (registerGameResources(), true); // once per process
    Q_UNUSED(registered);
}

QIcon gameIcon(const QString& name) {
    initGameResources();
    return QIcon(QStringLiteral(":/icons/games/%1.svg").arg(name));
}

} // namespace orvo
