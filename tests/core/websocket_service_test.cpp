#include "models/websocket_message.h"
#include "websocket_test_fixture.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebSocket>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;

namespace {

// Lets the event loop run for a moment (a few reconnect intervals, never seconds).
void spin(std::chrono::milliseconds ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString frame(const Json& j) {
    return dumpJsonText(j);
}

class WebSocketTest : public test::PushConnectionTest {
protected:
    void connectAndWait() {
        ws->connect();
        ASSERT_TRUE(test::waitUntil([&] { return server.openConnections() == 1 && ws->isConnected(); }));
    }
};

} // namespace

TEST(WebSocketMessage, ReadsTypeAndBodyWithDefaults) {
    const auto m = WebSocketMessage::parse(R"({"type":"pay_notice"})");
    EXPECT_EQ(m.type, "pay_notice");
    EXPECT_TRUE(m.body.is_object() && m.body.empty());
    EXPECT_EQ(WebSocketMessage::parse(R"({"type":null,"body":null})").type, "");
    EXPECT_EQ(WebSocketMessage::parse(R"({"type":"a","body":{"x":1}})").toString(),
              "{type: a, body: {\"x\":1}}");
    for (const char* bad : {"not json", "[1,2]", R"({"type":3})", R"({"type":"a","body":[1]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(WebSocketMessage::parse(QString::fromUtf8(bad)), JsonError);
    }
}

TEST_F(WebSocketTest, OffersTheTokenAsTheOnlySubprotocolAndNeverPrintsIt) {
    connectAndWait();
    ws->connect(); // a second connect while connected opens nothing
    spin(3 * shortInterval);
    EXPECT_EQ(server.attempts(), 1);
    EXPECT_EQ(server.offeredProtocols(), QStringList{token});
    EXPECT_TRUE(diag.contains(QStringLiteral("WebSocket连接成功")));
    EXPECT_TRUE(diag.contains(QStringLiteral("正在连接WebSocket: ") + server.url()));
    for (const QString& line : diag.lines())
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
}

TEST_F(WebSocketTest, SignedOutOrWithoutTokenDoesNotConnectOrRetry) {
    ws->setSessionSource(SessionSource::fixed(std::nullopt, std::nullopt));
    ws->init();
    ws->connect();
    EXPECT_TRUE(diag.contains(QStringLiteral("WebSocket连接失败: 用户未登录")));
    SessionSource noToken = SessionSource::fixed(token, QStringLiteral("1"));
    noToken.token = [] { return std::optional<QString>(); };
    ws->setSessionSource(noToken);
    ws->connect();
    EXPECT_TRUE(diag.contains(QStringLiteral("WebSocket连接失败: 未获取到token")));
    spin(3 * shortInterval);
    EXPECT_EQ(server.attempts(), 0);
    EXPECT_FALSE(ws->reconnectPending());
}

TEST_F(WebSocketTest, AnswersBothPingFormsWithBarePong) {
    int pingListener = 0;
    auto handle = ws->listen(QStringLiteral("ping"), [&](const Json&) { ++pingListener; });
    connectAndWait();
    server.sendText(QStringLiteral("ping"));
    server.sendText(frame({{"type", "ping"}, {"body", Json::object()}}));
    ASSERT_TRUE(test::waitUntil([&] { return server.received().size() == 2; }));
    EXPECT_EQ(server.received(), (QStringList{"pong", "pong"}));
    EXPECT_EQ(pingListener, 0);
}

TEST_F(WebSocketTest, DispatchesInOrderAndAThrowingListenerDoesNotStopTheOthers) {
    QStringList calls;
    ws->addListener("chat_new_msg", [&](const Json& b) { calls << "a" + QString::number(b.value("n", 0)); });
    ws->addListener("chat_new_msg", [&](const Json&) {
        calls << "boom";
        throw std::runtime_error("listener broke");
    });
    ws->addListener("chat_new_msg", [&](const Json& b) { calls << "c" + QString::number(b.value("n", 0)); });
    Json payBody;
    ws->addListener("pay_notice", [&](const Json& b) { payBody = b; });
    connectAndWait();

    server.sendText(frame({{"type", "chat_new_msg"}, {"body", {{"n", 1}}}}));
    server.sendText(QStringLiteral("{not json"));
    server.sendText(frame({{"type", "pay_notice"}}));
    server.sendText(frame({{"type", "chat_new_msg"}, {"body", {{"n", 2}}}}));
    ASSERT_TRUE(test::waitUntil([&] { return calls.size() == 6; }));
    EXPECT_EQ(calls, (QStringList{"a1", "boom", "c1", "a2", "boom", "c2"}));
    EXPECT_TRUE(payBody.is_object() && payBody.empty());
    EXPECT_TRUE(diag.contains(QStringLiteral("消息监听总处理器遇到异常: listener broke")));
    EXPECT_TRUE(ws->isConnected());
    EXPECT_EQ(server.accepted(), 1);
}

TEST_F(WebSocketTest, ListenerRegistry) {
    int twice = 0;
    WebSocketService::Listener counted = [&](const Json&) { ++twice; };
    ws->addListener("t", counted);
    const auto second = ws->addListener("t", counted);
    ws->dispatch("t", Json::object());
    EXPECT_EQ(twice, 2); // the same function added twice runs twice
    ws->removeListener("t", second);
    ws->removeListener("t", 9999); // unknown id or type: nothing changes
    ws->removeListener("unknown", 1);
    ws->dispatch("t", Json::object());
    EXPECT_EQ(twice, 3);
    ws->dispatch("nobody", Json::object());

    {
        auto page = ws->listen("page", [](const Json&) {});
        EXPECT_EQ(ws->listenerCount("page"), 1);
        auto moved = std::move(page);
        EXPECT_FALSE(page.active());
        EXPECT_TRUE(moved.active());
    }
    EXPECT_EQ(ws->listenerCount("page"), 0);

    // A listener that closes a page whose listener comes later: that one no longer runs.
    int late = 0;
    WebSocketService::ListenerHandle lateHandle;
    ws->addListener("u", [&](const Json&) { lateHandle.reset(); });
    lateHandle = ws->listen("u", [&](const Json&) { ++late; });
    ws->dispatch("u", Json::object());
    EXPECT_EQ(late, 0);
    EXPECT_EQ(ws->listenerCount("u"), 1);
}

TEST_F(WebSocketTest, ReconnectsAfterTheServerClosesWithTheInjectedInterval) {
    connectAndWait();
    server.closeNewest();
    ASSERT_TRUE(test::waitUntil([&] { return server.accepted() == 2 && ws->isConnected(); }));
    EXPECT_TRUE(diag.contains(QStringLiteral("WebSocket连接已关闭")));
    EXPECT_EQ(server.offeredProtocols(), (QStringList{token, token}));
}

TEST_F(WebSocketTest, DisconnectCancelsAPendingReconnect) {
    ws->setReconnectInterval(1h); // pending until the test acts
    connectAndWait();
    server.abortNewest();
    ASSERT_TRUE(test::waitUntil([&] { return ws->reconnectPending(); }));
    ws->disconnect();
    EXPECT_FALSE(ws->reconnectPending());
    EXPECT_TRUE(diag.contains(QStringLiteral("WebSocket已断开连接")));
    EXPECT_EQ(server.attempts(), 1);
    EXPECT_FALSE(ws->hasChannel());
}

TEST_F(WebSocketTest, LateSignalsOfTheOldSocketDoNotDropTheNewConnection) {
    connectAndWait();
    QPointer<QWebSocket> old = ws->findChild<QWebSocket*>();
    ASSERT_TRUE(old);
    ws->disconnect();
    ws->connect(); // sign-out and sign-in in one go
    // The old socket reports its end only now, while the new one is being set up.
    ASSERT_TRUE(old);
    emit old->disconnected();
    emit old->error(QAbstractSocket::RemoteHostClosedError);
    ASSERT_TRUE(test::waitUntil([&] { return server.accepted() == 2 && ws->isConnected(); }));
    spin(5 * shortInterval);
    EXPECT_TRUE(ws->isConnected());
    EXPECT_FALSE(ws->reconnectPending());
    EXPECT_EQ(server.attempts(), 2);

    QStringList got;
    ws->addListener("chat_new_msg", [&](const Json& b) { got << QString::number(b.value("n", 0)); });
    server.sendText(frame({{"type", "chat_new_msg"}, {"body", {{"n", 7}}}}));
    ASSERT_TRUE(test::waitUntil([&] { return !got.isEmpty(); }));
    EXPECT_EQ(got, QStringList{"7"});
}

TEST_F(WebSocketTest, SendsLatencyReportsOnlyWhileConnected) {
    ws->sendMessage(Json{{"latency", 12}});
    EXPECT_TRUE(diag.lines().isEmpty());
    connectAndWait();
    ws->sendMessage(Json{{"latency", 12}});
    ASSERT_TRUE(test::waitUntil([&] { return server.received().size() == 1; }));
    EXPECT_EQ(parseJson(server.received().front()),
              (Json{{"type", "upload_latency"}, {"body", {{"latency", 12}}}}));
}
