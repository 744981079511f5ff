// The wallet's endpoints: consumption records, redeem codes and coupons, and the pay helper.
// GET "/dev/pay/<kind>/<orderNo>" pays an order the way scanning its QR code would: the kind's
// handler (DevBackend::addPayKind) marks the order paid; the helper then puts its "ok" order first
// in the user's consumption records and pushes "pay_notice" with the order number to the user.
#include "dev_backend.h"
#include "dev_routes.h"

#include <QDateTime>
#include <QHash>
#include <cstdio>
#include <memory>

namespace orvo::dev {

namespace {

struct WalletState {
    QHash<QString, std::vector<Json>> orders;     // by user, newest first (seeded on first ask)
    QHash<QString, std::vector<Json>> cdkRecords; // by user, newest first (seeded on first ask)
    bool demoCodeUsed = false;
};

Json orderJson(const QString& orderNo, const QString& amount, const QString& payType, const QString& useType,
               const QString& subject, const QString& state, const QDateTime& created) {
    return Json{{"id", orderNo.mid(1)}, {"orderNo", orderNo},
                {"amount", amount},     {"payType", payType},
                {"useType", useType},   {"subject", subject},
                {"state", state},       {"createTime", created.toString(Qt::ISODate)}};
}

// 45 orders over every state and pay type, one paid by "paypal", which the client shows as
// received; one amount of 12345.5 for the thousands separator.
std::vector<Json> seededOrders() {
    const char* states[] = {"ok", "ok", "wait", "expire", "refund", "refund_ok", "ok"};
    const char* payTypes[] = {"WeChat", "Alipay", "balance", "cdk"};
    struct Kind {
        const char* useType;
        const char* subject;
        const char* amount;
    };
    const Kind kinds[] = {{"server", "云服务器购买 - 生存服务器 基础版 30天", "39.90"},
                          {"balance", "沃豆充值", "100.00"},
                          {"server_renew", "云服务器续费 - 泰拉瑞亚开荒 月付", "29.90"},
                          {"server_up", "云服务器升级 - 饥荒联机 4核8G", "15.50"},
                          {"server", "云服务器购买 - 新开的服 高配版 季付", "12345.5"}};
    std::vector<Json> orders;
    const QDateTime newest = QDateTime::currentDateTime().addSecs(-3600);
    for (int i = 0; i < 45; ++i) {
        const Kind& kind = kinds[i % 5];
        const QString payType = i == 17 ? QStringLiteral("paypal") : QString::fromLatin1(payTypes[i % 4]);
        orders.push_back(orderJson(QStringLiteral("D2026%1").arg(120000 - i * 37, 8, 10, QLatin1Char('0')),
                                   QString::fromLatin1(kind.amount), payType,
                                   QString::fromLatin1(kind.useType), QString::fromUtf8(kind.subject),
                                   QString::fromLatin1(states[i % 7]),
                                   newest.addSecs(-qint64(i) * 7 * 3600)));
    }
    return orders;
}

// A dozen redeemed codes: two pages of ten; two without a time.
std::vector<Json> seededCdkRecords() {
    const char* packages[] = {"基础版", "进阶版", "高配版"};
    const int days[] = {30, 7, 90};
    std::vector<Json> records;
    const QDateTime newest = QDateTime::currentDateTime().addDays(-2);
    for (int i = 0; i < 12; ++i) {
        Json r = Json{{"code", QStringLiteral("OVGIFT-%1-%2").arg(2026 - i / 6).arg(4100 + i * 13)},
                      {"item", i == 5 ? "vip_badge" : "cloud_server"},
                      {"packageTitle", i == 5 ? "纪念徽章" : packages[i % 3]},
                      {"itemNum", i == 5 ? 1 : days[i % 3]},
                      {"packageUnit", i == 5 ? "枚" : "天"}};
        if (i != 3 && i != 9)
            r["updateTime"] = newest.addDays(-i * 11).toString(Qt::ISODate);
        records.push_back(std::move(r));
    }
    return records;
}

// The hosted server the demo code credits, in the servers list's record form.
Json creditedServer(const QString& userId, int number) {
    const QString id = QStringLiteral("srv-cdk-%1-%2").arg(userId).arg(number);
    const int port = 27015 + number;
    const QString host = QStringLiteral("node1.demo.orvo.local");
    return Json{{"id", id},
                {"nodeId", "1"},
                {"name", QStringLiteral("兑换的服务器")},
                {"memory", 4096},
                {"disk", "20480"},
                {"io", 500},
                {"cpu", 200},
                {"startup", "java -Xms128M -Xmx{{SERVER_MEMORY}}M -jar server.jar"},
                {"allocationLimit", 1},
                {"databaseLimit", 1},
                {"backupLimit", "2"},
                {"expireTime", QDateTime::currentDateTime().addDays(30).toString(Qt::ISODate)},
                {"autoRenew", 0},
                {"state", "normal"},
                {"allocation", Json{{"id", 3900 + number},
                                    {"ip", "127.0.0.1"},
                                    {"ipAlias", host},
                                    {"port", port},
                                    {"serverId", id}}},
                {"nest", Json{{"id", 1},
                              {"description", "Minecraft (Java)"},
                              {"image", "/dev/media/game-wide/nest-minecraft.jpg"}}},
                {"expireDay", 30},
                {"addrPort", QStringLiteral("%1:%2").arg(host).arg(port)},
                {"cycleName", "月付"},
                {"image", "ghcr.io/demo/yolks:java_17"},
                {"sftpUsername", QStringLiteral("demo.cdk%1").arg(number)},
                {"serverCycleId", "10"},
                {"egg", Json{{"id", 5}, {"name", "Paper"}}},
                {"packageType", "egg"},
                {"eggId", "5"},
                {"integrationId", nullptr},
                {"node", Json{{"id", "1"},
                              {"name", "华北一区"},
                              {"daemonSFTP", 2022},
                              {"cpuMax", "16"},
                              {"memoryMax", "64"},
                              {"diskMax", "500"},
                              {"portMax", "10"},
                              {"dbMax", "5"},
                              {"backupsMax", "20"}}}};
}

// The three coupons: one without a condition, one with rules as HTML, one without rules.
Json coupons() {
    const QDateTime now = QDateTime::currentDateTime();
    return Json::array(
        {Json{{"id", "9001"},
              {"validEnd", now.addDays(30).toString(Qt::ISODate)},
              {"createTime", now.addDays(-3).toString(Qt::ISODate)},
              {"title", "新人专享券"},
              {"condition", "nothing"},
              {"discountAmount", "5.00"},
              {"useRules", nullptr}},
         Json{{"id", "9002"},
              {"validEnd", now.addDays(14).toString(Qt::ISODate)},
              {"createTime", now.addDays(-10).toString(Qt::ISODate)},
              {"title", "满100减20"},
              {"condition", "100"},
              {"discountAmount", "20.00"},
              {"useRules", "<p>订单满 <b>100</b> 元可用。</p><ul><li>仅限云服务器购买、续费和升级</li>"
                           "<li>每笔订单限用一张</li></ul>"}},
         Json{{"id", "9003"},
              {"validEnd", now.addDays(7).toString(Qt::ISODate)},
              {"createTime", now.addDays(-1).toString(Qt::ISODate)},
              {"title", "续费立减券"},
              {"condition", "50"},
              {"discountAmount", "8.00"}}});
}

QByteArray page(const QString& title, const QString& text) {
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body style=\"font-family:sans-serif;text-align:center;margin-top:80px\">"
                          "<h2>%1</h2><p>%2</p></body></html>")
        .arg(title.toHtmlEscaped(), text.toHtmlEscaped())
        .toUtf8();
}

} // namespace

QString demoCdkCode() {
    return QStringLiteral("OVCDK-DEMO-2026");
}

void registerWalletRoutes(DevBackend& backend) {
    auto state = std::make_shared<WalletState>();
    DevBackend* b = &backend;
    auto ordersOf = [state](const QString& userId) -> std::vector<Json>& {
        if (!state->orders.contains(userId))
            state->orders.insert(userId, seededOrders());
        return state->orders[userId];
    };
    auto cdkRecordsOf = [state](const QString& userId) -> std::vector<Json>& {
        if (!state->cdkRecords.contains(userId))
            state->cdkRecords.insert(userId, seededCdkRecords());
        return state->cdkRecords[userId];
    };

    backend.api("GET", "/userOrder/userOrderPage",
                backend.signedIn([ordersOf](const DevRequest& r, const QString& userId) {
                    const QString wanted = r.queryValue(QStringLiteral("state"));
                    std::vector<Json> shown;
                    for (const Json& order : ordersOf(userId))
                        if (wanted.isEmpty() || readString(order, "state") == wanted)
                            shown.push_back(order);
                    return ok(pageOf(shown, r));
                }));
    backend.api("GET", "/sysCdk/cdkPage",
                backend.signedIn([cdkRecordsOf](const DevRequest& r, const QString& userId) {
                    return ok(pageOf(cdkRecordsOf(userId), r));
                }));
    // The demo code redeems once, for a month of a basic hosted server.
    backend.api("POST", "/sysCdk/useCdk",
                backend.signedIn([b, state, cdkRecordsOf](const DevRequest& r, const QString& userId) {
                    const QString code = readString(r.json(), "code");
                    if (code.isEmpty())
                        return fail(500, QStringLiteral("请输入兑换码"));
                    if (code != demoCdkCode())
                        return fail(500, QStringLiteral("兑换码不存在"));
                    if (state->demoCodeUsed)
                        return fail(500, QStringLiteral("该兑换码已被使用"));
                    state->demoCodeUsed = true;
                    std::vector<Json>& records = cdkRecordsOf(userId);
                    records.insert(records.begin(),
                                   Json{{"code", code},
                                        {"item", "cloud_server"},
                                        {"updateTime", QDateTime::currentDateTime().toString(Qt::ISODate)},
                                        {"packageTitle", "基础版"},
                                        {"itemNum", 30},
                                        {"packageUnit", "天"}});
                    const int number = int(b->creditedServers(userId).size()) + 1;
                    b->addCreditedServer(userId, creditedServer(userId, number));
                    std::printf("orvo-dev-backend: user %s redeemed the demo code: one more hosted server\n",
                                userId.toUtf8().constData());
                    std::fflush(stdout);
                    return ok();
                }));
    backend.api("GET", "/userCoupon/getCoupons",
                backend.signedIn([](const DevRequest&, const QString&) { return ok(coupons()); }));

    backend.control("GET", "/dev/pay/:kind/:orderNo", [b, ordersOf](const DevRequest& r) {
        const QString kind = r.params.value("kind");
        const QString orderNo = r.params.value("orderNo");
        const DevBackend::DevPayKind* pay = b->payKind(kind);
        if (!pay)
            return raw(404, "text/html; charset=utf-8", page(QStringLiteral("没有这种订单"), kind));
        const std::optional<DevBackend::DevPaidOrder> paid = (*pay)(orderNo);
        if (!paid)
            return raw(404, "text/html; charset=utf-8", page(QStringLiteral("订单不存在或已支付"), orderNo));
        std::vector<Json>& orders = ordersOf(paid->userId);
        orders.insert(orders.begin(),
                      orderJson(orderNo, paid->amount, paid->payType, paid->useType, paid->title,
                                QStringLiteral("ok"), QDateTime::currentDateTime()));
        b->push(paid->userId, QStringLiteral("pay_notice"), Json{{"state", "ok"}, {"orderNo", orderNo}});
        std::printf("orvo-dev-backend: %s order %s paid (%s), pay_notice pushed to user %s\n",
                    kind.toUtf8().constData(), orderNo.toUtf8().constData(),
                    paid->amount.toUtf8().constData(), paid->userId.toUtf8().constData());
        std::fflush(stdout);
        return raw(
            200, "text/html; charset=utf-8",
            page(QStringLiteral("支付成功"), QStringLiteral("%1 %2 元").arg(paid->title, paid->amount)));
    });
}

} // namespace orvo::dev
