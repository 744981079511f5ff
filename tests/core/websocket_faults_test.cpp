#include "services/websocket_service.h"
#include "support/diag_capture.h"
#include "support/fake_push_server.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;

namespace {

// A connection that keeps failing in one way: the client must come back on its interval and
// hand every message to its listener exactly once.
class WebSocketFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen());
        AppConfig config = AppConfig::defaults();
        config.wsUrl = server.url();
        ctx = std::make_unique<test::TestContext>(config);
        ws = &ctx->context().provide<WebSocketService>(std::make_unique<WebSocketService>(ctx->context()));
        ws->setSessionSource(SessionSource::fixed(QStringLiteral("tok"), QStringLiteral("10001")));
        ws->setReconnectInterval(30ms);
        ws->addListener("chat_new_msg", [this](const Json& b) { ids.push_back(b.value("id", -1)); });
    }

    bool connectedAgain(int accepted) {
        return test::waitUntil([&] { return server.accepted() == accepted && ws->isConnected(); });
    }

    void send(int id) {
        server.sendText(dumpJsonText(Json{{"type", "chat_new_msg"}, {"body", {{"id", id}}}}));
    }

    test::DiagCapture diag;
    test::FakePushServer server;
    std::unique_ptr<test::TestContext> ctx;
    WebSocketService* ws = nullptr;
    std::vector<int> ids;
};

} // namespace

TEST_F(WebSocketFaultTest, AbruptDropsAreFollowedByReconnectsWithoutDuplicates) {
    ws->connect();
    ASSERT_TRUE(connectedAgain(1));
    for (int round = 0; round < 3; ++round) {
        send(round * 10);
        ASSERT_TRUE(test::waitUntil([&] { return ids.size() == static_cast<size_t>(round + 1); }));
        server.abortNewest();
        ASSERT_TRUE(connectedAgain(round + 2));
    }
    send(99);
    ASSERT_TRUE(test::waitUntil([&] { return ids.size() == 4; }));
    EXPECT_EQ(ids, (std::vector<int>{0, 10, 20, 99}));
}

TEST_F(WebSocketFaultTest, AFrameCutInTheMiddleIsNeverDispatched) {
    ws->connect();
    ASSERT_TRUE(connectedAgain(1));
    send(1);
    ASSERT_TRUE(test::waitUntil([&] { return ids.size() == 1; }));
    server.dropMidFrame();
    ASSERT_TRUE(connectedAgain(2));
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
    EXPECT_EQ(server.offeredProtocols().front(), "tok");

    server.setRefuseUpgrade(false);
    ASSERT_TRUE(test::waitUntil([&] { return server.accepted() == 1 && ws->isConnected(); }));
    send(5);
    ASSERT_TRUE(test::waitUntil([&] { return !ids.empty(); }));
    EXPECT_EQ(ids, std::vector<int>{5});
}

TEST_F(WebSocketFaultTest, AFrameThatIsNoMessageIsReportedAndTheConnectionStays) {
    ws->connect();
    ASSERT_TRUE(connectedAgain(1));
    // A JSON array is no message; the frame is dropped and the next one still arrives.
    server.sendText(QStringLiteral("[1,2,3]"));
    send(4);
    ASSERT_TRUE(test::waitUntil([&] { return ids.size() == 1; }));
    EXPECT_TRUE(diag.contains(QStringLiteral("消息监听总处理器遇到异常: ")));
    EXPECT_EQ(server.accepted(), 1);
}
