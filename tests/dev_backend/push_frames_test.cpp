// The development backend's push connection with messages of a million characters: each arrives
// whole on the client's own push connection, which stays open, whatever the width of its
// characters in UTF-8.
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "services/websocket_service.h"
#include "support/diag_capture.h"

namespace orvo::dev {
namespace {

class PushFramesTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override {
        registerUserRoutes(b);
        registerAccountRoutes(b);
    }

    void SetUp() override {
        DemoClientTest::SetUp();
        ctx->mutableConfig().wsUrl = QStringLiteral("ws://127.0.0.1:%1/ws").arg(backend.wsPort());
        push = &ctx->provide<WebSocketService>(std::make_unique<WebSocketService>(ctx.context()));
        push->setSessionSource(
            SessionSource::fixed(UserService::instance().getToken(), DevBackend::demoUserId()));
        messages = push->listen(QStringLiteral("chat_new_msg"),
                                [this](const Json& body) { received.push_back(body); });
        push->connect();
        ASSERT_TRUE(test::waitUntil([&] { return push->isConnected(); }));
    }

    test::DiagCapture diag;
    WebSocketService* push = nullptr;
    WebSocketService::ListenerHandle messages;
    std::vector<Json> received;
};

TEST_F(PushFramesTest, AMillionCharacterMessageArrivesWholeAndTheConnectionStays) {
    const QString closed = QStringLiteral("WebSocket连接已关闭");
    // One to four bytes a character; the leading letter shifts every fixed byte boundary into the
    // middle of a character of the wider kinds.
    const struct {
        const char* name;
        QString unit;
    } cases[] = {
        {"ASCII", QStringLiteral("a")},
        {"two-byte", QStringLiteral("é")},
        {"Chinese", QStringLiteral("中")},
        {"emoji", QStringLiteral("🎮")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        received.clear();
        const std::string text =
            (QStringLiteral("x") + c.unit.repeated(1'100'000 / c.unit.size())).toStdString();
        backend.push(DevBackend::demoUserId(), QStringLiteral("chat_new_msg"),
                     Json{{"id", "long-1"}, {"content", text}});
        ASSERT_TRUE(test::waitUntil([&] { return !received.empty() || diag.contains(closed); },
                                    std::chrono::seconds(20)));
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received.front().at("content").get<std::string>(), text);
        EXPECT_TRUE(push->isConnected());
        EXPECT_FALSE(diag.contains(closed));
    }
}

} // namespace
} // namespace orvo::dev
