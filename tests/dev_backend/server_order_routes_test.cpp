// The development backend's orders of new servers: prices in whole fen with cycle discounts and
// coupons, an order whose pay link (or the balance) pays it, and the paid server in the list,
// driven through the client's own clients and push connection.
#include "api/cloud_server/cloud_server_order_api.h"
#include "api/cloud_server/cloud_server_renew_order_api.h"
#include "api/cloud_server/servers_api.h"
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "models/cloud_server/cloud_server.h"
#include "services/api_exception.h"
#include "services/websocket_service.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace orvo::dev {
namespace {

class ServerOrderRoutesTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override {
        registerUserRoutes(b);
        registerAccountRoutes(b);
        registerWalletRoutes(b);
        registerCloudServerRoutes(b);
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

    ServerPurchaseForm form(const char* package, const char* cycle, qint64 buyNum, const char* coupon = "") {
        ServerPurchaseForm f;
        f.nestId = "1";
        return f.copyWith({.buyNum = buyNum,
                           .eggId = QString("5"),
                           .serverCycleId = QString(cycle),
                           .serverName = QString("订单测试服"),
                           .serverPackageId = QString(package),
                           .userCouponId = QString(coupon)});
    }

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

TEST_F(ServerOrderRoutesTest, PricesInWholeFen) {
    CloudServerOrderApi orders(*api);
    const struct {
        const char* package;
        const char* cycle;
        qint64 buyNum;
        const char* coupon;
        const char* price;
    } cases[] = {
        {"pkg-1-1-1", "c-month", 1, "", "19.90"},
        {"pkg-1-1-2", "c-quarter", 1, "", "113.43"},  // 3980 × 3 × 0.95
        {"pkg-1-1-1", "c-year", 2, "9002", "385.96"}, // 40596 less a coupon of 20 from 100
        {"pkg-1-1-1", "c-month", 1, "9002", "19.90"}, // below the coupon's threshold
        {"pkg-1-1-1", "c-month", 1, "9001", "14.90"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(test::runTask(orders.getPrice(form(c.package, c.cycle, c.buyNum, c.coupon))),
                  Json(c.price));
    }
    EXPECT_THROW(test::runTask(orders.getPrice(form("pkg-1-1-1", "c-none", 1))), ApiException);
}

TEST_F(ServerOrderRoutesTest, APaidOrderAddsTheServer) {
    CloudServerOrderApi orders(*api);
    const qsizetype before = test::runTask(ServersApi(*api).getMyServers()).size();
    const PaymentQRCode code = test::runTask(orders.createOrder(form("pkg-1-1-2", "c-month", 1)));
    ASSERT_FALSE(code.orderNo.isEmpty());
    EXPECT_EQ(
        code.qrCode,
        QStringLiteral("http://127.0.0.1:%1/dev/pay/server/%2").arg(backend.httpPort()).arg(code.orderNo));
    EXPECT_EQ(open(code.qrCode), 200);
    ASSERT_TRUE(test::waitUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received.front(), (Json{{"state", "ok"}, {"orderNo", code.orderNo.toStdString()}}));
    const auto servers = test::runTask(ServersApi(*api).getMyServers());
    ASSERT_EQ(servers.size(), before + 1);
    EXPECT_EQ(servers.last()->name, "订单测试服");
    EXPECT_EQ(open(code.qrCode), 404) << "paid once only";

    // From the balance: a six-digit code pays it, anything else is refused.
    const PaymentQRCode balance = test::runTask(orders.createOrder(form("pkg-1-1-1", "c-month", 1)));
    EXPECT_THROW(test::runTask(orders.balancePay(balance.orderNo, "12")), ApiException);
    test::runTask(orders.balancePay(balance.orderNo, "123456"));
    ASSERT_TRUE(test::waitUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(test::runTask(ServersApi(*api).getMyServers()).size(), before + 2);
    EXPECT_THROW(test::runTask(orders.balancePay(balance.orderNo, "123456")), ApiException);
}

TEST_F(ServerOrderRoutesTest, APaidRenewalRevivesTheExpiredServer) {
    CloudServerRenewOrderApi renewals(*api);
    const auto before = test::runTask(ServersApi(*api).getMyServers());
    auto expired =
        std::find_if(before.begin(), before.end(), [](const auto& s) { return s->state == "expire"; });
    ASSERT_NE(expired, before.end());
    const QString id = (*expired)->id;
    const ServerRenewForm form{id, QStringLiteral("c-month"), 2, std::nullopt, QStringLiteral("WeChat")};
    EXPECT_FALSE(test::runTask(renewals.getRenewOrderPrice(form)).isEmpty());
    const PaymentQRCode code = test::runTask(renewals.createRenewOrder(form));
    EXPECT_EQ(
        code.qrCode,
        QStringLiteral("http://127.0.0.1:%1/dev/pay/renew/%2").arg(backend.httpPort()).arg(code.orderNo));
    EXPECT_EQ(open(code.qrCode), 200);
    ASSERT_TRUE(test::waitUntil([&] { return !received.empty(); }));
    const auto after = test::runTask(ServersApi(*api).getMyServers());
    auto renewed = std::find_if(after.begin(), after.end(), [&](const auto& s) { return s->id == id; });
    ASSERT_NE(renewed, after.end());
    EXPECT_EQ((*renewed)->state, "normal");
    EXPECT_GE((*renewed)->expireDay, 59);
}

} // namespace orvo::dev
