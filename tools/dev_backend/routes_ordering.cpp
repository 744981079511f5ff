#include "dev_backend.h"
#include "dev_daemon.h"
#include "dev_routes.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace orvo::dev {

namespace {

struct DevEgg {
    qint64 id;
    const char* author;
    const char* name;
    const char* description; // HTML
};

const char* const kLink = R"(<a href="https://docs.demo.orvo.local/egg">说明</a>)";

// The official packages of every seeded game family, by nest id; the family of the server being
// installed (nest 4) has none.
std::map<qint64, std::vector<DevEgg>> seededEggs() {
    return {
        {1,
         {{5, "Orvo", "Paper", "<p>高性能的 <span>插件服</span> 核心。</p><p>支持 Bukkit 插件。</p>"},
          {6, "Orvo", "Vanilla", "<p>官方原版服务端，<span>纯净</span>体验。</p>"},
          {8, "Orvo", "Fabric", "<p>轻量 <span>模组</span> 加载器，更新快。</p>"},
          {9, "Orvo", "Forge", "<p>经典模组加载器，兼容大量 <span>Forge 模组</span>。</p>"}}},
        {2,
         {{7, "Orvo", "TShock", "<p>带权限管理的 <span>插件服</span>。</p>"},
          {10, "Orvo", "Vanilla", "<p>官方原版服务端。</p>"},
          {11, "Orvo", "tModLoader", "<p>支持 <span>模组</span> 的服务端。</p>"}}},
        {3,
         {{5, "Orvo", "Paper", "<p>高性能的 <span>插件服</span> 核心。</p>"},
          {6, "Orvo", "Vanilla", "<p>官方原版服务端。</p>"},
          {8, "Orvo", "Fabric", "<p>轻量 <span>模组</span> 加载器。</p>"}}},
        {5,
         {{18, "Orvo", "DoNotStarveTogether", "<p>专用服务器模板，支持 <span>创意工坊</span> 模组。</p>"},
          {19, "Orvo", "DoNotStarveTogether Beta", "<p>测试分支，<span>抢先</span>体验。</p>"},
          {20, "Orvo", "DoNotStarveTogether 无洞穴", "<p>只有地面世界，占用更少。</p>"}}},
        {6,
         {{24, "Orvo", "Valheim", "<p>官方专用服务器。</p>"},
          {25, "Orvo", "Valheim Plus", "<p>带 <span>增强</span> 配置的服务端。</p>"},
          {26, "Orvo", "BepInEx", "<p>支持 <span>插件</span> 的模组框架。</p>"},
          {27, "Orvo", "Valheim 公共测试", "<p>公共测试分支。</p>"}}},
    };
}

Json eggJson(const DevEgg& egg) {
    return Json{{"id", egg.id},
                {"author", egg.author},
                {"name", egg.name},
                {"description", QString::fromUtf8(egg.description) + QString::fromUtf8(kLink)},
                {"background", QStringLiteral("/dev/media/egg-card/egg-%1.jpg").arg(egg.id)}};
}

struct DevIntegration {
    QString id;
    qint64 nestId;
    QString name;
    QString introduction;
    QString gameVersion;
    QString core;
    QString isTest;
    qint64 like;
    qint64 step;
    std::optional<QString> nicknameCode;
    QString ownerId;
    QString createTime;
};

// About two dozen packages for the first Minecraft family, a few for Terraria and Valheim, with
// every test verdict, some authors without a tag and a few of the demo user's own.
QList<DevIntegration> seededIntegrations() {
    const char* const minecraft[] = {
        "空岛生存", "科技工业",   "RPG 冒险", "建筑创造", "原版增强",  "魔法世界", "硬核生存",  "休闲养老",
        "空岛科技", "小游戏合集", "宝可梦",   "暮色森林", "机械动力",  "农场物语", "末地探索",  "海岛求生",
        "中世纪",   "赛博朋克",   "天空之城", "地下城",   "生存 Plus", "轻量模组", "整合大礼包"};
    const char* const verdicts[] = {"true", "false", "none", "", "TRUE"};
    QList<DevIntegration> list;
    int n = 0;
    const auto add = [&](qint64 nest, const QString& name, const QString& version, const QString& core) {
        ++n;
        DevIntegration d;
        d.id = QStringLiteral("int-%1").arg(100 + n);
        d.nestId = nest;
        d.name = name;
        d.introduction =
            QStringLiteral("%1：精心调校的整合包，开服即玩。\n包含常用模组与优化配置。\n第三行说明。")
                .arg(name);
        d.gameVersion = version;
        d.core = core;
        d.isTest = QString::fromLatin1(verdicts[n % 5]);
        d.like = (n * 37) % 120;
        d.step = (n * 11) % 17;
        if (n % 4 != 0)
            d.nicknameCode = QStringLiteral("作者%1#%2").arg(n).arg(1000 + n * 7);
        d.ownerId = n % 6 == 1 ? DevBackend::demoUserId() : QStringLiteral("20%1").arg(n);
        d.createTime = QStringLiteral("2026-0%1-1%2T10:00:00").arg(1 + n % 9).arg(n % 10);
        list.push_back(d);
    };
    for (const char* name : minecraft)
        add(1, QString::fromUtf8(name), QStringLiteral("1.20.1"), QStringLiteral("server.jar"));
    for (const char* name : {"灾厄模组包", "瑞德模组包", "原版增强", "钓鱼大师", "建造者之家"})
        add(2, QString::fromUtf8(name), QStringLiteral("1.4.4.9"), QStringLiteral("tModLoaderServer"));
    for (const char* name : {"维京生存", "建造天堂", "轻松冒险"})
        add(6, QString::fromUtf8(name), QStringLiteral("0.217"), QStringLiteral("valheim_server"));
    return list;
}

struct Vote {
    bool isLike = false;
    bool isStep = false;
};

// A server's deployment package as the backend keeps it.
struct ServerPackage {
    QString packageType;
    QString eggId;
    QString integrationId;
};

struct OrderingState {
    std::map<qint64, std::vector<DevEgg>> eggs = seededEggs();
    QList<DevIntegration> integrations = seededIntegrations();
    QHash<QString, ServerPackage> packages; // server id → its package, once it differs from the seed
    QHash<QString, qint64> nests;           // server id → nest id
    QHash<QString, Vote> votes;             // user id + "/" + integration id → vote
    QHash<QString, qint64> renewedDays;     // server id → days paid on top of its seeded expiry

    OrderingState() {
        for (const Json& server : devServerList()) {
            const QString id = readString(server, "id");
            nests.insert(id, readInt(server.at("nest"), "id"));
        }
        // The Terraria server runs a user-made package, whose client comes from an http address.
        packages.insert(QStringLiteral("srv-1002"),
                        {QStringLiteral("integration"), {}, QStringLiteral("int-124")});
    }

    DevIntegration* integration(const QString& id) {
        for (DevIntegration& d : integrations)
            if (d.id == id)
                return &d;
        return nullptr;
    }
    const DevEgg* egg(qint64 nest, qint64 id) const {
        auto it = eggs.find(nest);
        if (it == eggs.end())
            return nullptr;
        for (const DevEgg& e : it->second)
            if (e.id == id)
                return &e;
        return nullptr;
    }
};

Json integrationJson(const DevIntegration& d) {
    Json j{{"id", d.id},
           {"integrationName", d.name},
           {"introduction", d.introduction},
           {"gameVersion", d.gameVersion},
           {"core", d.core},
           {"isTest", d.isTest},
           {"like", d.like},
           {"step", d.step},
           {"createTime", d.createTime}};
    j["nicknameCode"] = d.nicknameCode ? Json(*d.nicknameCode) : Json(nullptr);
    j["headPortrait"] = QStringLiteral("/dev/media/avatar/%1.png").arg(d.id);
    return j;
}

bool matches(const DevIntegration& d, const QString& keyword) {
    return keyword.isEmpty() || d.name.contains(keyword, Qt::CaseInsensitive) ||
           d.introduction.contains(keyword, Qt::CaseInsensitive);
}

// Toggles the user's like (or dislike) of a package, keeping the counts in step; a like clears a
// dislike and the other way round.
void toggle(DevIntegration& d, Vote& vote, bool like) {
    bool& mine = like ? vote.isLike : vote.isStep;
    bool& other = like ? vote.isStep : vote.isLike;
    qint64& count = like ? d.like : d.step;
    qint64& otherCount = like ? d.step : d.like;
    if (mine) {
        mine = false;
        --count;
        return;
    }
    mine = true;
    ++count;
    if (other) {
        other = false;
        --otherCount;
    }
}

struct DevGame {
    qint64 id; // the nest id the servers, packages and integrations use
    const char* name;
    const char* description;
};

// The games on sale; titles with "/", spaces and "%" travel as one path segment.
const DevGame kGames[] = {
    {1, "minecraft", "Minecraft (Java)"},   {2, "terraria", "泰拉瑞亚 Terraria"},
    {4, "palworld", "幻兽帕鲁 / Palworld"}, {5, "dst", "饥荒联机版"},
    {6, "valheim", "Valheim 英灵神殿"},     {7, "ark", "ARK: 方舟 100%"},
    {8, "7dtd", "七日杀 7 Days to Die"},
};

Json nodeJson(qint64 id, const char* name) {
    return Json{{"id", id}, {"name", name}};
}

// Three to five packages for each game on nodes 1 and 2, none on node 3; the largest has
// databases and backups.
Json packagesOf(qint64 nodeId, qint64 nestId) {
    Json list = Json::array();
    if (nodeId == 3)
        return list;
    const int count = 3 + int((nodeId + nestId) % 3);
    for (int k = 0; k < count; ++k) {
        Json p{{"id", QStringLiteral("pkg-%1-%2-%3").arg(nodeId).arg(nestId).arg(k + 1)},
               {"title", QStringLiteral("%1型").arg(QStringList{"入门", "标准", "进阶", "专业", "旗舰"}[k])},
               {"cpuModel", nodeId == 1 ? "Intel Xeon Gold 6148" : "AMD EPYC 7K62"},
               {"cpu", 150 * (k + 1)},
               {"memory", 1536 * (k + 1)},
               {"disk", 20480 * (k + 1)},
               {"io", 500},
               {"port", k + 1},
               {"proposal",
                k == 0 ? "适合 1-5 人小队" : (k == count - 1 ? "适合大型社区与模组服" : "适合 10-20 人")},
               {"nodeId", nodeId},
               {"nestId", nestId},
               {"sort", k},
               {"state", 1},
               {"createTime", "2026-01-01T10:00:00"}};
        if (k == count - 1) {
            p["db"] = 2;
            p["backups"] = 5;
        }
        list.push_back(p);
    }
    return list;
}

Json cycleJson(const char* id, const char* name, const char* unit, const char* discount, int day) {
    return Json{{"id", id},
                {"name", name},
                {"unit", unit},
                {"discount", discount},
                {"day", day},
                {"state", 1},
                {"createTime", "2026-01-01T10:00:00"}};
}

// ---- Orders of new servers ---------------------------------------------------------------------

// What a month of package k (1-based, from its id "pkg-<node>-<nest>-<k>") costs, in fen.
qint64 monthlyFen(const QString& packageId) {
    const qint64 k = packageId.section(u'-', 3, 3).toLongLong();
    return k > 0 ? 1990 * k : 0;
}

struct DevCycle {
    const char* id;
    qint64 months;
    qint64 perMille; // the discount in thousandths
};

const DevCycle kCycles[] = {
    {"c-month", 1, 1000}, {"c-quarter", 3, 950}, {"c-year", 12, 850}, {"c-forever", 36, 800}};

// The wallet's seeded coupons: amount and the least order they apply to, in fen.
std::optional<std::pair<qint64, qint64>> couponFen(const QString& id) {
    if (id == QLatin1String("9001"))
        return std::pair<qint64, qint64>{500, 0};
    if (id == QLatin1String("9002"))
        return std::pair<qint64, qint64>{2000, 10000};
    if (id == QLatin1String("9003"))
        return std::pair<qint64, qint64>{800, 5000};
    return std::nullopt;
}

// The price of a form, in whole fen; none with a reason when it cannot be priced.
std::variant<qint64, QString> priceFen(const QString& packageId, const QString& cycleId, qint64 buyNum,
                                       const QString& couponId) {
    const qint64 month = monthlyFen(packageId);
    if (month == 0)
        return QStringLiteral("套餐不存在");
    const DevCycle* cycle = nullptr;
    for (const DevCycle& c : kCycles)
        if (cycleId == QLatin1String(c.id))
            cycle = &c;
    if (!cycle)
        return QStringLiteral("购买周期不存在");
    if (buyNum < 1 || buyNum > 120)
        return QStringLiteral("购买数量需在 1 到 120 之间");
    qint64 fen = (month * cycle->months * buyNum * cycle->perMille + 500) / 1000;
    if (const auto coupon = couponFen(couponId); coupon && fen >= coupon->second)
        fen = std::max<qint64>(1, fen - coupon->first);
    return fen;
}

QString yuan(qint64 fen) {
    return QStringLiteral("%1.%2").arg(fen / 100).arg(fen % 100, 2, 10, QLatin1Char('0'));
}

struct DevServerOrder {
    QString userId;
    qint64 fen;
    QString payType;
    Json form;
};

// The server a paid order adds to the user's list, in the servers list's record form.
Json orderedServer(const QString& orderNo, const Json& form, int number) {
    const QString id = QStringLiteral("srv-new-%1").arg(orderNo.right(6));
    const QString packageId = readString(form, "serverPackageId");
    const qint64 k = std::max<qint64>(1, packageId.section(u'-', 3, 3).toLongLong());
    const qint64 nest = readString(form, "nestId").toLongLong();
    QString nestName = QStringLiteral("游戏");
    QString nestKey = QStringLiteral("minecraft");
    for (const DevGame& g : kGames)
        if (g.id == nest) {
            nestName = QString::fromUtf8(g.description);
            nestKey = QString::fromUtf8(g.name);
        }
    const int port = 28015 + number;
    const QString host = QStringLiteral("node1.demo.orvo.local");
    QString name = readString(form, "serverName");
    if (name.isEmpty())
        name = QStringLiteral("新的云服务器");
    return Json{{"id", id},
                {"nodeId", "1"},
                {"name", name},
                {"memory", 1536 * k},
                {"disk", QString::number(20480 * k)},
                {"io", 500},
                {"cpu", 150 * k},
                {"startup", "java -Xms128M -Xmx{{SERVER_MEMORY}}M -jar server.jar"},
                {"allocationLimit", k},
                {"databaseLimit", 1},
                {"backupLimit", "2"},
                {"expireTime", QDateTime::currentDateTime().addDays(30).toString(Qt::ISODate)},
                {"autoRenew", readInt(form, "autoRenew")},
                {"state", "installing"},
                {"allocation", Json{{"id", 4900 + number},
                                    {"ip", "127.0.0.1"},
                                    {"ipAlias", host},
                                    {"port", port},
                                    {"serverId", id}}},
                {"nest", Json{{"id", nest},
                              {"description", nestName},
                              {"image", QStringLiteral("/dev/media/game-wide/nest-%1.jpg").arg(nestKey)}}},
                {"expireDay", 30},
                {"addrPort", QStringLiteral("%1:%2").arg(host).arg(port)},
                {"cycleName", "月付"},
                {"image", "ghcr.io/demo/yolks:java_17"},
                {"sftpUsername", QStringLiteral("demo.new%1").arg(number)},
                {"serverCycleId", readString(form, "serverCycleId")},
                {"packageType", readString(form, "packageType")},
                {"eggId", form.contains("eggId") ? Json(readString(form, "eggId")) : Json(nullptr)},
                {"integrationId",
                 form.contains("integrationId") ? Json(readString(form, "integrationId")) : Json(nullptr)},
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

// The price, order and payment endpoints of new servers; a paid order (its pay link, or the
// balance with a six-digit code) adds the server to the user's list and pushes "pay_notice".
void registerServerOrders(DevBackend& backend) {
    auto orders = std::make_shared<QHash<QString, DevServerOrder>>();
    DevBackend* b = &backend;
    backend.api("GET", "/cloudServerOrder/getPrice",
                backend.signedIn([](const DevRequest& r, const QString&) {
                    const auto price = priceFen(r.queryValue(QStringLiteral("serverPackageId")),
                                                r.queryValue(QStringLiteral("serverCycleId")),
                                                r.queryValue(QStringLiteral("buyNum")).toLongLong(),
                                                r.queryValue(QStringLiteral("userCouponId")));
                    if (const QString* reason = std::get_if<QString>(&price))
                        return fail(500, *reason);
                    return ok(Json(yuan(std::get<qint64>(price))));
                }));
    // The price is worked out for about 300 ms, so its calculating state shows.
    backend.answerSlowly(QStringLiteral("/cloudServerOrder/getPrice"), 150);

    backend.api(
        "POST", "/cloudServerOrder/createOrder",
        backend.signedIn([b, orders](const DevRequest& r, const QString& userId) {
            Json form = r.json();
            if (!form.is_object())
                return fail(400, QStringLiteral("订单格式错误"));
            const QString payType = readString(form, "payType");
            const auto price =
                priceFen(readString(form, "serverPackageId"), readString(form, "serverCycleId"),
                         readInt(form, "buyNum"), readString(form, "userCouponId"));
            if (const QString* reason = std::get_if<QString>(&price))
                return fail(500, *reason);
            const QString orderNo =
                QStringLiteral("S%1%2")
                    .arg(QDateTime::currentDateTime().toString("yyyyMMddHHmmss"))
                    .arg(QRandomGenerator::global()->bounded(10000), 4, 10, QLatin1Char('0'));
            orders->insert(orderNo, DevServerOrder{userId, std::get<qint64>(price), payType, form});
            const QString link =
                QStringLiteral("http://127.0.0.1:%1/dev/pay/server/%2").arg(b->httpPort()).arg(orderNo);
            std::printf("orvo-dev-backend: server order %s (%s yuan, %s) by %s: open %s to pay it\n",
                        orderNo.toUtf8().constData(), yuan(std::get<qint64>(price)).toUtf8().constData(),
                        payType.toUtf8().constData(), userId.toUtf8().constData(), link.toUtf8().constData());
            std::fflush(stdout);
            if (payType == QLatin1String("balance"))
                return ok(Json{{"orderNo", orderNo}});
            return ok(withMediaUrls(r, Json{{"logoSrc", "/dev/media/pay/" + payType.toLower() + ".png"},
                                            {"qrCode", link},
                                            {"refreshSecond", 60},
                                            {"orderNo", orderNo}}));
        }));

    const auto settle = [b, orders](const QString& orderNo) -> std::optional<DevBackend::DevPaidOrder> {
        if (!orders->contains(orderNo))
            return std::nullopt;
        const DevServerOrder order = orders->take(orderNo);
        const int number = int(b->creditedServers(order.userId).size()) + 1;
        b->addCreditedServer(order.userId, orderedServer(orderNo, order.form, number));
        return DevBackend::DevPaidOrder{order.userId, yuan(order.fen), QStringLiteral("购买云服务器"),
                                        order.payType, QStringLiteral("server")};
    };
    backend.addPayKind(QStringLiteral("server"), settle);
    // The balance code is the one "/sms/sendBalanceSms" prints; here any six digits pass.
    backend.api(
        "POST", "/cloudServerOrder/balancePay",
        backend.signedIn([b, orders, settle](const DevRequest& r, const QString& userId) {
            const Json body = r.json();
            const QString orderNo = readString(body, "orderNo");
            const QString code = readString(body, "code");
            if (!QRegularExpression(QStringLiteral("^\\d{6}$")).match(code).hasMatch())
                return fail(500, QStringLiteral("验证码错误或已过期"));
            if (!orders->contains(orderNo) || orders->value(orderNo).userId != userId)
                return fail(500, QStringLiteral("订单不存在或已支付"));
            const std::optional<DevBackend::DevPaidOrder> paid = settle(orderNo);
            b->push(userId, QStringLiteral("pay_notice"), Json{{"state", "ok"}, {"orderNo", orderNo}});
            std::printf("orvo-dev-backend: server order %s paid from the balance (%s)\n",
                        orderNo.toUtf8().constData(), paid->amount.toUtf8().constData());
            std::fflush(stdout);
            return ok();
        }));
}

// ---- Renewals -----------------------------------------------------------------------------------

const std::pair<const char*, qint64> kCycleDays[] = {
    {"c-month", 30}, {"c-quarter", 90}, {"c-year", 365}, {"c-forever", 36500}};

struct DevRenewOrder {
    QString userId;
    QString serverId;
    qint64 fen;
    qint64 days;
    QString payType;
};

// A renewal's price in whole fen: a month of the server's size (1990 fen per 1.5 cores), the
// cycle's months and discount, the number and a coupon; none with a reason.
std::variant<qint64, QString> renewalFen(const Json& server, const QString& cycleId, qint64 buyNum,
                                         const QString& couponId) {
    const qint64 size = std::max<qint64>(1, readInt(server, "cpu") / 150);
    return priceFen(QStringLiteral("pkg-0-0-%1").arg(size), cycleId, buyNum, couponId);
}

void registerRenewals(DevBackend& backend, const std::shared_ptr<OrderingState>& state) {
    auto orders = std::make_shared<QHash<QString, DevRenewOrder>>();
    DevBackend* b = &backend;
    const auto serverOf = [](const QString& id) -> std::optional<Json> {
        for (const Json& server : devServerList())
            if (readString(server, "id") == id)
                return server;
        return std::nullopt;
    };
    backend.api("GET", "/cloudServerRenewOrder/getRenewOrderPrice",
                backend.signedIn([serverOf](const DevRequest& r, const QString&) {
                    const std::optional<Json> server = serverOf(r.queryValue(QStringLiteral("serverId")));
                    if (!server)
                        return fail(404, QStringLiteral("服务器不存在"));
                    const auto price = renewalFen(*server, r.queryValue(QStringLiteral("serverCycleId")),
                                                  r.queryValue(QStringLiteral("buyNum")).toLongLong(),
                                                  r.queryValue(QStringLiteral("userCouponId")));
                    if (const QString* reason = std::get_if<QString>(&price))
                        return fail(500, *reason);
                    return ok(Json(yuan(std::get<qint64>(price))));
                }));
    // Like a new server's price, about 300 ms.
    backend.answerSlowly(QStringLiteral("/cloudServerRenewOrder/getRenewOrderPrice"), 150);

    backend.api(
        "POST", "/cloudServerRenewOrder/createRenewOrder",
        backend.signedIn([b, orders, serverOf](const DevRequest& r, const QString& userId) {
            const Json form = r.json();
            const QString serverId = readString(form, "serverId");
            const std::optional<Json> server = serverOf(serverId);
            if (!server)
                return fail(404, QStringLiteral("服务器不存在"));
            const QString cycleId = readString(form, "serverCycleId");
            const qint64 buyNum = readInt(form, "buyNum");
            const auto price = renewalFen(*server, cycleId, buyNum, readString(form, "userCouponId"));
            if (const QString* reason = std::get_if<QString>(&price))
                return fail(500, *reason);
            qint64 days = 0;
            for (const auto& [id, cycleDays] : kCycleDays)
                if (cycleId == QLatin1String(id))
                    days = cycleDays * buyNum;
            const QString payType = readString(form, "payType");
            const QString orderNo =
                QStringLiteral("N%1%2")
                    .arg(QDateTime::currentDateTime().toString("yyyyMMddHHmmss"))
                    .arg(QRandomGenerator::global()->bounded(10000), 4, 10, QLatin1Char('0'));
            orders->insert(orderNo, DevRenewOrder{userId, serverId, std::get<qint64>(price), days, payType});
            const QString link =
                QStringLiteral("http://127.0.0.1:%1/dev/pay/renew/%2").arg(b->httpPort()).arg(orderNo);
            std::printf("orvo-dev-backend: renewal %s of %s (%s yuan, %s) by %s: open %s to pay it\n",
                        orderNo.toUtf8().constData(), serverId.toUtf8().constData(),
                        yuan(std::get<qint64>(price)).toUtf8().constData(), payType.toUtf8().constData(),
                        userId.toUtf8().constData(), link.toUtf8().constData());
            std::fflush(stdout);
            return ok(withMediaUrls(r, Json{{"logoSrc", "/dev/media/pay/" + payType.toLower() + ".png"},
                                            {"qrCode", link},
                                            {"refreshSecond", 60},
                                            {"orderNo", orderNo}}));
        }));

    const auto settle = [orders, state](const QString& orderNo) -> std::optional<DevBackend::DevPaidOrder> {
        if (!orders->contains(orderNo))
            return std::nullopt;
        const DevRenewOrder order = orders->take(orderNo);
        state->renewedDays[order.serverId] += order.days;
        return DevBackend::DevPaidOrder{order.userId, yuan(order.fen), QStringLiteral("云服务器续费"),
                                        order.payType, QStringLiteral("server_renew")};
    };
    backend.addPayKind(QStringLiteral("renew"), settle);
    // The balance code is the one "/sms/sendBalanceSms" prints; here any six digits pass.
    backend.api(
        "POST", "/cloudServerRenewOrder/balancePay",
        backend.signedIn([b, orders, settle](const DevRequest& r, const QString& userId) {
            const Json body = r.json();
            const QString orderNo = readString(body, "orderNo");
            if (!QRegularExpression(QStringLiteral("^\\d{6}$")).match(readString(body, "code")).hasMatch())
                return fail(500, QStringLiteral("验证码错误或已过期"));
            if (!orders->contains(orderNo) || orders->value(orderNo).userId != userId)
                return fail(500, QStringLiteral("订单不存在或已支付"));
            settle(orderNo);
            b->push(userId, QStringLiteral("pay_notice"), Json{{"state", "ok"}, {"orderNo", orderNo}});
            return ok();
        }));
}

// A renewed server expires later: from its expiry, or from now when it has expired.
void applyRenewal(Json& server, qint64 days) {
    const QDateTime now = QDateTime::currentDateTime();
    QDateTime expiry = QDateTime::fromString(readString(server, "expireTime"), Qt::ISODate);
    if (!expiry.isValid() || expiry < now)
        expiry = now;
    expiry = expiry.addDays(days);
    server["expireTime"] = expiry.toString(Qt::ISODate);
    server["expireDay"] = now.daysTo(expiry);
    if (readString(server, "state") == QLatin1String("expire"))
        server["state"] = "normal";
}

} // namespace

DevServerPackages registerOrderingRoutes(DevBackend& backend) {
    auto state = std::make_shared<OrderingState>();
    registerServerOrders(backend);
    registerRenewals(backend, state);

    backend.api("GET", "/nests/getGames", backend.signedIn([](const DevRequest& r, const QString&) {
        // "isIntegration" narrows nothing here: every game takes integration packages.
        Json list = Json::array();
        for (const DevGame& g : kGames)
            list.push_back(
                Json{{"id", g.id},
                     {"name", g.name},
                     {"description", g.description},
                     {"image", QStringLiteral("/dev/media/cover/%1.jpg").arg(QLatin1String(g.name))}});
        return ok(withMediaUrls(r, std::move(list)));
    }));
    backend.api("GET", "/nodes/getNodes", backend.signedIn([](const DevRequest& r, const QString&) {
        if (r.queryValue(QStringLiteral("isUpgrade")) == QLatin1String("true"))
            return ok(Json::array({nodeJson(1, "华北一区"), nodeJson(2, "华东二区")}));
        return ok(
            Json::array({nodeJson(1, "华北一区"), nodeJson(2, "华东二区"), nodeJson(3, "华南三区（售罄）")}));
    }));
    backend.api("GET", "/cloudServerPackage/getPackages",
                backend.signedIn([](const DevRequest& r, const QString&) {
                    return ok(packagesOf(r.queryValue(QStringLiteral("nodeId")).toLongLong(),
                                         r.queryValue(QStringLiteral("nestId")).toLongLong()));
                }));
    backend.api("GET", "/cloudServerCycle/getCycleList",
                backend.signedIn([](const DevRequest&, const QString&) {
                    return ok(Json::array({cycleJson("c-month", "月付", "月", "1", 30),
                                           cycleJson("c-quarter", "季付", "季", "0.95", 90),
                                           cycleJson("c-year", "年付", "年", "0.85", 365),
                                           cycleJson("c-forever", "永久", "永久", "0.8", 36500)}));
                }));

    backend.api("GET", "/eggs/getEggs/:gameId",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    Json list = Json::array();
                    auto it = state->eggs.find(r.params.value(QStringLiteral("gameId")).toLongLong());
                    if (it != state->eggs.end())
                        for (const DevEgg& egg : it->second)
                            list.push_back(eggJson(egg));
                    return ok(withMediaUrls(r, std::move(list)));
                }));

    backend.api("GET", "/cloudServerIntegration/getIntegration",
                backend.signedIn([state](const DevRequest& r, const QString& userId) {
                    const bool manage = r.queryValue(QStringLiteral("isManage")) == QLatin1String("true");
                    const QString nest = r.queryValue(QStringLiteral("nestId"));
                    const QString keyword = r.queryValue(QStringLiteral("keyword")).trimmed();
                    std::vector<Json> items;
                    for (const DevIntegration& d : std::as_const(state->integrations)) {
                        if (manage ? d.ownerId != userId
                                   : (!nest.isEmpty() && QString::number(d.nestId) != nest))
                            continue;
                        if (matches(d, keyword))
                            items.push_back(integrationJson(d));
                    }
                    return ok(withMediaUrls(r, pageOf(items, r)));
                }));

    backend.api(
        "GET", "/servers/getIntegrationPackage/:serverId",
        backend.signedIn([state](const DevRequest& r, const QString& userId) {
            const QString serverId = r.params.value(QStringLiteral("serverId"));
            if (!state->nests.contains(serverId))
                return fail(404, QStringLiteral("服务器不存在"));
            const qint64 nest = state->nests.value(serverId);
            const ServerPackage package = state->packages.value(serverId);
            Json j = Json::object();
            if (package.packageType == QLatin1String("integration")) {
                DevIntegration* d = state->integration(package.integrationId);
                if (!d)
                    return fail(404, QStringLiteral("整合包不存在"));
                const Vote vote = state->votes.value(userId + u'/' + d->id);
                Json details = integrationJson(*d);
                details["dockerImage"] = "ghcr.io/demo/yolks:java_17";
                details["clientUrl"] = DevBackend::origin(r) + QStringLiteral("/dev/docs/post/88");
                details["serverUrl"] = QStringLiteral("/dev/files/%1.zip").arg(d->id);
                details["nickname"] = d->nicknameCode ? d->nicknameCode->section(u'#', 0, 0) : QString();
                j["packageType"] = "integration";
                j["cloudServerIntegration"] = details;
                j["image"] = QStringLiteral("/dev/media/package-wide/%1.jpg").arg(d->id);
                j["nestId"] = nest;
                j["integrationId"] = d->id;
                j["myLikeRecord"] = Json{
                    {"like", d->like}, {"isLike", vote.isLike}, {"step", d->step}, {"isStep", vote.isStep}};
            } else {
                j["packageType"] = "egg";
                j["eggId"] = package.eggId.isEmpty() ? Json(nullptr) : Json(package.eggId.toLongLong());
                j["image"] = QStringLiteral("/dev/media/package-wide/nest-%1.jpg").arg(nest);
                j["nestId"] = nest;
            }
            return ok(withMediaUrls(r, j));
        }));

    // Votes go by the server's id, on the package it runs; each call toggles.
    for (const bool like : {true, false}) {
        backend.api("POST",
                    like ? QStringLiteral("/cloudServerIntegrationLike/doLike/:serverId")
                         : QStringLiteral("/cloudServerIntegrationLike/doStep/:serverId"),
                    backend.signedIn([state, like](const DevRequest& r, const QString& userId) {
                        const QString serverId = r.params.value(QStringLiteral("serverId"));
                        const ServerPackage package = state->packages.value(serverId);
                        DevIntegration* d = state->integration(package.integrationId);
                        if (package.packageType != QLatin1String("integration") || !d)
                            return fail(400, QStringLiteral("该服务器未使用整合包"));
                        toggle(*d, state->votes[userId + u'/' + d->id], like);
                        return ok();
                    }));
    }

    backend.api("POST", "/servers/integrationPackageReinstall",
                backend.signedIn([state](const DevRequest& r, const QString&) {
                    const Json body = r.json();
                    const QString serverId = readString(body, "serverId");
                    const QString type = readString(body, "packageType");
                    if (!state->nests.contains(serverId))
                        return fail(404, QStringLiteral("服务器不存在"));
                    ServerPackage package{type, {}, {}};
                    if (type == QLatin1String("egg")) {
                        package.eggId = readString(body, "eggId");
                        if (!state->egg(state->nests.value(serverId), package.eggId.toLongLong()))
                            return fail(400, QStringLiteral("部署包不存在"));
                    } else if (type == QLatin1String("integration")) {
                        package.integrationId = readString(body, "integrationId");
                        if (!state->integration(package.integrationId))
                            return fail(400, QStringLiteral("整合包不存在"));
                    } else {
                        return fail(400, QStringLiteral("部署包类型错误"));
                    }
                    state->packages.insert(serverId, package);
                    return ok();
                }));
    // A reinstall takes its time: the answer comes after about a second.
    backend.answerSlowly(QStringLiteral("/servers/integrationPackageReinstall"), 40);

    // The upload area adds the users' packages to this list and removes them from it.
    registerIntegrationUploadRoutes(
        backend,
        {[state](const DevNewIntegration& n) {
             int last = 100;
             for (const DevIntegration& d : std::as_const(state->integrations))
                 last = qMax(last, d.id.mid(4).toInt());
             const QString id = QStringLiteral("int-%1").arg(last + 1);
             state->integrations.push_back({id, n.nestId, n.name, n.introduction, n.gameVersion, n.core,
                                            n.isTest, 0, 0, std::nullopt, n.ownerId, n.createTime});
             return id;
         },
         [state](const QString& id, const QString& ownerId) {
             return state->integrations.removeIf(
                        [&](const DevIntegration& d) { return d.id == id && d.ownerId == ownerId; }) > 0;
         }});

    return [state](Json& server) {
        const QString id = readString(server, "id");
        if (const qint64 days = state->renewedDays.value(id))
            applyRenewal(server, days);
        auto it = state->packages.constFind(id);
        if (it == state->packages.cend())
            return;
        server["packageType"] = it->packageType;
        server["eggId"] = it->eggId.isEmpty() ? Json(nullptr) : Json(it->eggId);
        server["integrationId"] = it->integrationId.isEmpty() ? Json(nullptr) : Json(it->integrationId);
        if (const DevEgg* egg = state->egg(state->nests.value(id), it->eggId.toLongLong())) {
            server["egg"]["id"] = egg->id;
            server["egg"]["name"] = egg->name;
        }
    };
}

} // namespace orvo::dev
