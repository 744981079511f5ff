#include "websocket_test_fixture.h"

using namespace orvo;
using namespace std::chrono_literals;

namespace {

// A connection that keeps failing in one way: the client must come back on its interval and
// hand every message to its listener exactly once.
class WebSocketFaultTest : public test::PushConnectionTest {
protected:
    void SetUp() override {
        PushConnectionTest::SetUp();
        ws->addListener("chat_new_msg", [this](const Json& b) { ids.push_back(b.value("id", -1)); });
    }

    void send(int id) {
        server.sendText(dumpJsonText(Json{{"type", "chat_new_msg"}, {"body", {{"id", id}}}}));
    }

    std::vector<int> ids;
};

} // namespace

TEST_F(WebSocketFaultTest, AbruptDropsAreFollowedByReconnectsWithoutDuplicates) {
    ws->connect();
    ASSERT_TRUE(connectedAs(1));
    for (int round = 0; round < 3; ++round) {
        send(round * 10);
        ASSERT_TRUE(test::waitUntil([&] { return ids.size() == static_cast<size_t>(round + 1); }));
        server.abortNewest();
        ASSERT_TRUE(connectedAs(round + 2));
    }
    send(99);
    ASSERT_TRUE(test::waitUntil([&] { return ids.size() == 4; }));
    EXPECT_EQ(ids, (std::vector<int>{0, 10, 20, 99}));
}

TEST_F(WebSocketFaultTest, AFrameCutInTheMiddleIsNeverDispatched) {
    ws->connect();
    ASSERT_TRUE(connectedAs(1));
    send(1);
    ASSERT_TRUE(test::waitUntil([&] { return ids.size() == 1; }));
    server.dropMidFrame();
    ASSERT_TRUE(connectedAs(2));
    send(3);
    ASSERT_TRUE(test::waitUntil([&] { return ids.size() == 2; }));
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
}

TEST_F(WebSocketFaultTest, RefusedUpgradesAreRetriedUntilTheServerAccepts) {
    server.setRefuseUpgrade(true);
    ws->connect();
    ASSERT_TRUE(test::waitUntil([&] { return server.attempts() >= 3; }));
    EXPECT_TRUE(diag.contains(QStringLiteral("WebSocket错误: ")));
    EXPECT_FALSE(ws->isConnected());
    EXPECT_EQ(server.offeredProtocols().front(), token);

    server.setRefuseUpgrade(false);
    ASSERT_TRUE(test::waitUntil([&] { return server.accepted() == 1 && ws->isConnected(); }));
    send(5);
    ASSERT_TRUE(test::waitUntil([&] { return !ids.empty(); }));
    EXPECT_EQ(ids, std::vector<int>{5});
}

TEST_F(WebSocketFaultTest, AFrameThatIsNoMessageIsReportedAndTheConnectionStays) {
    ws->connect();
    ASSERT_TRUE(connectedAs(1));
    // A JSON array is no message; the frame is dropped and the next one still arrives.
    server.sendText(QStringLiteral("[1,2,3]"));
    send(4);
    ASSERT_TRUE(test::waitUntil([&] { return ids.size() == 1; }));
    EXPECT_TRUE(diag.contains(QStringLiteral("消息监听总处理器遇到异常: ")));
    EXPECT_EQ(server.accepted(), 1);
}
