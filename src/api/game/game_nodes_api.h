#pragma once

#include "models/game/game_node.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

namespace orvo {

class ApiService;

// The service's game nodes and the choice of the one this machine reaches fastest, for a new room.
class GameNodesApi {
public:
    // Milliseconds of one echo request to an address, -1 when it gave no answer.
    using PingFunction = std::function<QCoro::Task<int>(QString address)>;
    // Node id and latency (-1: no answer), in the order the pings finished.
    using Latencies = QList<QPair<QString, int>>;

    // Pings through NetworkUtils::pingIp unless `ping` is given.
    explicit GameNodesApi(ApiService& api, PingFunction ping = {});

    // Fails as the API client fails; a body that is not a list of nodes fails with JsonError.
    QCoro::Task<QList<GameNode>> getGameNodes();
    // Every node pinged at once; answers when the last ping has finished.
    QCoro::Task<Latencies> pingNodes(QList<GameNode> nodes);
    // The node with the lowest latency: none without nodes, the only node unpinged, the first node
    // when none answered, the one whose ping finished first among equals. Never fails: a failure,
    // the list request's included, answers none.
    QCoro::Task<std::optional<GameNode>> getBestNode();

    // The choice over finished pings (the rule of getBestNode).
    static std::optional<GameNode> chooseNode(const QList<GameNode>& nodes, const Latencies& latencies);

private:
    ApiService& m_api;
    PingFunction m_ping;
};

} // namespace orvo
