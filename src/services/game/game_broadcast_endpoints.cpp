#include "services/game/game_broadcast_endpoints.h"

namespace orvo {

GameBroadcastEndpoints GameBroadcastEndpoints::standard() {
    GameBroadcastEndpoints endpoints;
    endpoints.games.insert(QStringLiteral("1"), GameBroadcastConfig{4445, QStringLiteral("224.0.2.60")});
    endpoints.listenAddress = QStringLiteral("0.0.0.0");
    endpoints.forwardAddress = QStringLiteral("10.1.53.255");
    endpoints.forwardPort = 4445;
    endpoints.virtualLanPrefix = QStringLiteral("10.1.53.");
    return endpoints;
}

} // namespace orvo
