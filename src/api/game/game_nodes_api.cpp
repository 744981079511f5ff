#include "api/game/game_nodes_api.h"

#include "api/user/answer_body.h"
#include "foundation/diag.h"
#include "services/api_service.h"
#include "utils/network_utils.h"

#include <memory>
#include <vector>

namespace orvo {

namespace {

constexpr int kNoAnswer = -1;
constexpr int kUnreachable = 9999; // a latency this high never wins

QList<GameNode> readNodes(const Json& body) {
    if (!body.is_array())
        throw JsonError("body", std::string("the nodes should be a list but are ") + body.type_name());
    QList<GameNode> nodes;
    for (const Json& node : body)
        nodes.append(GameNode::fromJson(node));
    return nodes;
}

QCoro::Task<int> pingAddress(QString address) {
    return NetworkUtils::pingIp(std::move(address));
}

// One node's ping; its result joins `finished` the moment it is in. Any failure counts as no
// answer.
QCoro::Task<> pingInto(GameNodesApi::PingFunction ping, QString id, QString address,
                       std::shared_ptr<GameNodesApi::Latencies> finished) {
    int latency = kNoAnswer;
    try {
        QCoro::Task<int> echo = ping(address);
        latency = co_await std::move(echo);
    } catch (...) {
        latency = kNoAnswer;
    }
    finished->append({id, latency});
}

} // namespace

GameNodesApi::GameNodesApi(ApiService& api, PingFunction ping)
    : m_api(api), m_ping(ping ? std::move(ping) : PingFunction(&pingAddress)) {}

QCoro::Task<QList<GameNode>> GameNodesApi::getGameNodes() {
    return readBody(m_api.get(QStringLiteral("/gameNodes/getGameNodes")), &readNodes);
}

QCoro::Task<GameNodesApi::Latencies> GameNodesApi::pingNodes(QList<GameNode> nodes) {
    auto finished = std::make_shared<Latencies>();
    // Tasks run as soon as they are made, so every ping is under way before the first is awaited.
    std::vector<QCoro::Task<>> pings;
    pings.reserve(nodes.size());
    for (const GameNode& node : nodes)
        pings.push_back(pingInto(m_ping, node.id, node.ip, finished));
    for (QCoro::Task<>& ping : pings)
        co_await std::move(ping);
    co_return *finished;
}

std::optional<GameNode> GameNodesApi::chooseNode(const QList<GameNode>& nodes, const Latencies& latencies) {
    if (nodes.isEmpty())
        return std::nullopt;
    std::optional<QString> bestId;
    int lowest = kUnreachable;
    for (const auto& [id, latency] : latencies) {
        if (latency >= 0 && latency < lowest) { // -1: no answer
            bestId = id;
            lowest = latency;
        }
    }
    if (bestId)
        for (const GameNode& node : nodes)
            if (node.id == *bestId)
                return node;
    return nodes.first();
}

QCoro::Task<std::optional<GameNode>> GameNodesApi::getBestNode() {
    try {
        QCoro::Task<QList<GameNode>> listing = getGameNodes();
        const QList<GameNode> nodes = co_await std::move(listing);
        if (nodes.isEmpty())
            co_return std::nullopt;
        if (nodes.size() == 1)
            co_return nodes.first();
        QCoro::Task<Latencies> pinging = pingNodes(nodes);
        const Latencies latencies = co_await std::move(pinging);
        co_return chooseNode(nodes, latencies);
    } catch (const std::exception& e) {
        diag(QStringLiteral("选择游戏节点失败: ") + QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}

} // namespace orvo
