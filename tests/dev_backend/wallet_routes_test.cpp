// The wallet area of the development backend: a recharge order, its printed pay link and the
// pay helper, driven through the client's own API client and push connection.
#include "api/user/user_property_api.h"
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "services/websocket_service.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace orvo::dev {
namespace {

class WalletRoutesTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override {
        registerUserRoutes(b);
        registerAccountRoutes(b);
        registerWalletRoutes(b);
    }

    void SetUp() override {
        DemoClientTest::SetUp();
        ctx->mutableConfig().wsUrl = QStringLiteral("ws://127.0.0.1:%1/ws").arg(backend.wsPort());
        push = &ctx->provide<WebSocketService>(std::make_unique<WebSocketService>(ctx.context()));
        push->setSessionSource(
            SessionSource::fixed(UserService::instance().getToken(), DevBackend::demoUserId()));
        notices = push->listen(QStringLiteral("pay_notice"),
                               [this](const Json& body) { received.push_back(body); });
        push->connect();
        ASSERT_TRUE(test::waitUntil([&] { return push->isConnected(); }));
    }

    // Opens a link as the browser would; answers the HTTP status.
    int open(const QString& link) {
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(link)));
        EXPECT_TRUE(test::waitUntil([&] { return reply->isFinished(); }));
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        return status;
    }

    QNetworkAccessManager network;
    WebSocketService* push = nullptr;
    WebSocketService::ListenerHandle notices;
    std::vector<Json> received;
};

} // namespace

TEST_F(WalletRoutesTest, OpeningThePayLinkCreditsTheBalanceAndPushesTheOrder) {
    UserPropertyApi wallet(*api);
    EXPECT_EQ(test::runTask(wallet.getProperty()).balance, "128.50");
    const PaymentQRCode order = test::runTask(wallet.balanceRecharge(QStringLiteral("WeChat"), Json(30)));
    ASSERT_FALSE(order.orderNo.isEmpty());
    EXPECT_EQ(order.refreshSecond, 60);
    EXPECT_EQ(
        order.qrCode,
        QStringLiteral("http://127.0.0.1:%1/dev/pay/recharge/%2").arg(backend.httpPort()).arg(order.orderNo));

    EXPECT_EQ(open(order.qrCode), 200);
    ASSERT_TRUE(test::waitUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received.front(), (Json{{"state", "ok"}, {"orderNo", order.orderNo.toStdString()}}));
    EXPECT_EQ(test::runTask(wallet.getProperty()).balance, "158.50");

    // Paid once only; unknown kinds and orders are refused.
    EXPECT_EQ(open(order.qrCode), 404);
    EXPECT_EQ(open(QStringLiteral("http://127.0.0.1:%1/dev/pay/renew/%2")
                       .arg(backend.httpPort())
                       .arg(order.orderNo)),
              404);
    EXPECT_EQ(test::runTask(wallet.getProperty()).balance, "158.50");
    EXPECT_EQ(received.size(), 1u);
}

} // namespace orvo::dev
