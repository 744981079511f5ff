#pragma once

#include "services/websocket_service.h"
#include "support/diag_capture.h"
#include "support/fake_push_server.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvo::test {

// A push connection to a local FakePushServer, signed in with a fixed token, re-connecting
// after a short pause.
class PushConnectionTest : public ::testing::Test {
protected:
    static constexpr std::chrono::milliseconds shortInterval{40};
    inline static const QString token = QStringLiteral("tok-7f3a9c");

    void SetUp() override {
        ASSERT_TRUE(server.listen());
        AppConfig config = AppConfig::defaults();
        config.wsUrl = server.url();
        ctx = std::make_unique<TestContext>(config);
        ws = &ctx->context().provide<WebSocketService>(std::make_unique<WebSocketService>(ctx->context()));
        ws->setSessionSource(SessionSource::fixed(token, QStringLiteral("10001")));
        ws->setReconnectInterval(shortInterval);
    }

    // Connected once `accepted` connections have reached the server and the newest is up.
    bool connectedAs(int accepted) {
        return waitUntil([&] { return server.accepted() == accepted && ws->isConnected(); });
    }

    DiagCapture diag;
    FakePushServer server;
    std::unique_ptr<TestContext> ctx;
    WebSocketService* ws = nullptr;
};

} // namespace orvo::test
