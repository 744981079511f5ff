// The node list and the choice of the fastest node, over a fake ping whose delay per address is
// scripted: the pings run at once, and the one that finishes first wins a tie.
#include "api/game/game_nodes_api.h"
#include "app/scripted_ping_commands.h"
#include "foundation/async.h"
#include "support/fake_backend.h"
#include "support/fake_system_commands.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;
using namespace std::chrono_literals;

namespace {

// Answers each address after its delay with its latency; records the addresses asked.
class FakePing {
public:
    struct Reply {
        std::chrono::milliseconds after;
        int latency;
    };
    QHash<QString, Reply> replies;
    QStringList asked;
    int running = 0;
    int mostAtOnce = 0;

    GameNodesApi::PingFunction function() {
        return [this](QString address) { return ping(std::move(address)); };
    }

private:
    QCoro::Task<int> ping(QString address) {
        asked << address;
        mostAtOnce = std::max(mostAtOnce, ++running);
        const Reply reply = replies.value(address, Reply{0ms, -1});
        co_await sleepFor(reply.after);
        --running;
        co_return reply.latency;
    }
};

Json nodesJson(int n) {
    Json list = Json::array();
    for (int i = 1; i <= n; ++i)
        list.push_back(Json{{"id", "n" + std::to_string(i)}, {"ip", "127.0.0." + std::to_string(i)}});
    return list;
}

class NodeChoiceTest : public ::testing::Test {
protected:
    NodeChoiceTest() : nodes(provideApiServices(ctx.context(), backend), ping.function()) {}

    std::optional<QString> bestId() {
        const std::optional<GameNode> best = runTask(nodes.getBestNode());
        return best ? std::optional<QString>(best->id) : std::nullopt;
    }

    TestContext ctx;
    FakeBackend backend;
    FakePing ping;
    GameNodesApi nodes;
};

} // namespace

TEST_F(NodeChoiceTest, ChoosesByTheRule) {
    struct Case {
        const char* name;
        int nodeCount;
        QList<FakePing::Reply> replies; // of 127.0.0.1, .2, … in turn
        std::optional<QString> best;
        int pings;
    } cases[] = {
        {"no node", 0, {}, std::nullopt, 0},
        {"one node, unpinged", 1, {{0ms, 5}}, QString("n1"), 0},
        {"both silent: the first", 2, {{0ms, -1}, {0ms, -1}}, QString("n1"), 2},
        {"the lowest", 3, {{0ms, 80}, {0ms, 20}, {0ms, 45}}, QString("n2"), 3},
        {"a tie: the one that finished first", 2, {{60ms, 30}, {0ms, 30}}, QString("n2"), 2},
        {"9999 never wins", 2, {{0ms, 9999}, {0ms, 10000}}, QString("n1"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ping.asked.clear();
        ping.replies.clear();
        for (int i = 0; i < c.replies.size(); ++i)
            ping.replies.insert("127.0.0." + QString::number(i + 1), c.replies[i]);
        backend.setAnswer("/gameNodes/getGameNodes", FakeAnswer::ok(nodesJson(c.nodeCount)));
        EXPECT_EQ(bestId(), c.best);
        EXPECT_EQ(ping.asked.size(), c.pings);
    }
}

TEST_F(NodeChoiceTest, PingsRunTogetherAndResultsKeepTheirFinishingOrder) {
    ping.replies = {{"127.0.0.1", {80ms, 12}}, {"127.0.0.2", {0ms, 40}}, {"127.0.0.3", {30ms, -1}}};
    const QList<GameNode> listed = {{"n1", "127.0.0.1"}, {"n2", "127.0.0.2"}, {"n3", "127.0.0.3"}};
    const GameNodesApi::Latencies latencies = runTask(nodes.pingNodes(listed));
    EXPECT_EQ(ping.mostAtOnce, 3);
    EXPECT_EQ(latencies, (GameNodesApi::Latencies{{"n2", 40}, {"n3", -1}, {"n1", 12}}));
    EXPECT_EQ(GameNodesApi::chooseNode(listed, latencies)->id, "n1");
}

TEST_F(NodeChoiceTest, AFailedListIsNoNode) {
    backend.setAnswer("/gameNodes/getGameNodes", FakeAnswer::envelope(500, "节点服务维护中"));
    EXPECT_EQ(bestId(), std::nullopt);
    backend.setAnswer("/gameNodes/getGameNodes", FakeAnswer::ok(Json{{"id", "n1"}}));
    EXPECT_EQ(bestId(), std::nullopt);
    EXPECT_TRUE(ping.asked.isEmpty());
}

TEST(DemoPings, AnAddressListedSeveralTimesAnswersItsItemsInTurn) {
    auto inner = std::make_unique<FakeSystemCommands>();
    FakeSystemCommands* system = inner.get();
    ScriptedPingCommands pings(std::move(inner), " 127.0.0.1=3, 127.0.0.1=1,127.0.0.1=2,::1=slow");
    QList<int> answers;
    for (int i = 0; i < 4; ++i)
        answers << runTask(pings.pingIp("127.0.0.1"));
    EXPECT_EQ(answers, (QList<int>{3, 1, 2, 3}));
    EXPECT_TRUE(system->calls.isEmpty()) << "nothing is really pinged";
}
