// The wallet area of the development backend: a recharge order, its printed pay link and the
// pay helper, the consumption records, redeem codes and coupons, driven through the client's own
// API clients and push connection.
#include "api/cloud_server/servers_api.h"
#include "api/cloud_server/user_coupon_api.h"
#include "api/sys/sys_cdk_api.h"
#include "api/user/user_order_api.h"
#include "api/user/user_property_api.h"
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "services/api_exception.h"
#include "services/websocket_service.h"
#include "signed_in_backend.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>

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

    // The paid top-up leads the consumption records.
    UserOrderApi records(*api);
    const PaginationResult<UserOrder> page = test::runTask(records.getUserOrderPage(PaginationParams{1, 20}));
    ASSERT_FALSE(page.list.isEmpty());
    EXPECT_EQ(page.list.front().orderNo, order.orderNo);
    EXPECT_EQ(page.list.front().state, "ok");
    EXPECT_EQ(page.list.front().payType, "WeChat");
    EXPECT_EQ(page.list.front().amount, "30.00");
}

} // namespace orvo::dev

namespace orvo::dev {
namespace {

// The records, redeem codes and coupons of the wallet area beside the demo user's hosted servers.
class WalletRecordRoutesTest : public SignedInBackendTest {
protected:
    void registerRoutes(DevBackend& b) override {
        SignedInBackendTest::registerRoutes(b);
        registerWalletRoutes(b);
        registerCloudServerRoutes(b);
    }

    PaginationResult<UserOrder> orders(qint64 page, std::optional<QString> state = std::nullopt) {
        UserOrderApi client(*api);
        return test::runTask(client.getUserOrderPage(PaginationParams{page, 20}, std::move(state)));
    }
};

} // namespace

TEST_F(WalletRecordRoutesTest, OrdersPageByTwentyOverEveryStateAndPayType) {
    QList<UserOrder> all;
    for (qint64 page = 1;; ++page) {
        const PaginationResult<UserOrder> answer = orders(page);
        ASSERT_LE(answer.list.size(), 20);
        all += answer.list;
        if (!answer.isNested)
            break;
        ASSERT_EQ(answer.list.size(), 20);
    }
    EXPECT_EQ(all.size(), 45);
    QSet<QString> states, payTypes;
    for (const UserOrder& o : all) {
        states << o.state;
        payTypes << o.payType;
    }
    EXPECT_EQ(states, (QSet<QString>{"wait", "ok", "expire", "refund", "refund_ok"}));
    EXPECT_EQ(payTypes, (QSet<QString>{"Alipay", "WeChat", "balance", "cdk", "paypal"}));

    const PaginationResult<UserOrder> refunded = orders(1, QStringLiteral("refund_ok"));
    ASSERT_FALSE(refunded.list.isEmpty());
    for (const UserOrder& o : refunded.list)
        EXPECT_EQ(o.state, "refund_ok");
}

TEST_F(WalletRecordRoutesTest, TheDemoCodeRedeemsOnceForOneMoreServer) {
    SysCdkApi cdk(*api);
    PaginationResult<SysCdkRecord> first = test::runTask(cdk.getCdkPage(PaginationParams{1, 10}));
    EXPECT_EQ(first.list.size(), 10);
    EXPECT_TRUE(first.isNested);
    const PaginationResult<SysCdkRecord> second = test::runTask(cdk.getCdkPage(PaginationParams{2, 10}));
    EXPECT_EQ(second.list.size(), 2);
    EXPECT_FALSE(second.isNested);

    ServersApi servers(*api);
    const qsizetype before = test::runTask(servers.getMyServers()).size();
    EXPECT_THROW(test::runTask(cdk.useCdk(QStringLiteral("NOT-A-CODE"))), ApiException);
    test::runTask(cdk.useCdk(demoCdkCode()));
    EXPECT_THROW(test::runTask(cdk.useCdk(demoCdkCode())), ApiException);
    EXPECT_EQ(test::runTask(servers.getMyServers()).size(), before + 1);

    first = test::runTask(cdk.getCdkPage(PaginationParams{1, 10}));
    ASSERT_FALSE(first.list.isEmpty());
    EXPECT_EQ(first.list.front().code, demoCdkCode());
    EXPECT_EQ(first.list.front().item, "cloud_server");
    EXPECT_TRUE(first.list.front().updateTime.has_value());
}

TEST_F(WalletRecordRoutesTest, ThreeCouponsWithAndWithoutRules) {
    UserCouponApi client(*api);
    const QList<UserCoupon> coupons = test::runTask(client.getCoupons());
    ASSERT_EQ(coupons.size(), 3);
    EXPECT_EQ(coupons[0].condition, "nothing");
    EXPECT_TRUE(coupons[1].useRules.has_value());
    EXPECT_FALSE(coupons[2].useRules.has_value());
}

} // namespace orvo::dev
