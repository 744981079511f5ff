// The game centre's catalogue: classes, hot games, class and title search, notices and the demo
// user's recently played games, with a small page the "link" notice points at.
#include "dev_backend.h"
#include "dev_routes.h"

#include <memory>

namespace orvo::dev {

namespace {

struct DemoGame {
    const char* id;
    const char* title;
    const char* classId;
    const char* summary;
    const char* introduction;
    int hot;
    int playing;
    bool countsAsText; // some backends send the counts as decimal texts
};

const std::pair<const char*, const char*> kClasses[] = {
    {"11", "沙盒建造"}, {"12", "生存冒险"}, {"13", "即时战略"},
    {"14", "射击竞技"}, {"15", "休闲合作"}, {"16", "竞速体育"},
};

// Game "1" is the one whose LAN worlds the broadcast relay carries.
const DemoGame kGames[] = {
    {"1", "我的世界", "11", "方块搭起的无限世界，和朋友一起冒险与建造",
     "开放世界沙盒游戏，局域网联机即开即玩，支持多人同时建造、探索与生存。", 9860, 1342, false},
    {"2", "饥荒联机版", "12", "别饿死！在危机四伏的荒野中携手求生",
     "充满科学与魔法的生存冒险，四季轮转、怪物横行，与好友分工合作才能活下去。", 7420, 865, true},
    {"3", "泰拉瑞亚", "11", "挖掘、战斗、探索、建造，一切皆有可能",
     "横版动作沙盒，上百种首领与装备，联机开荒乐趣翻倍。", 6350, 512, false},
    {"4", "星露谷物语", "15", "继承祖父的农场，开启悠闲的田园生活",
     "种田、钓鱼、采矿、交友，最多四人合作经营同一座农场。", 5980, 433, true},
    {"5", "英灵神殿", "12", "在第十世界证明你的价值，登上英灵殿",
     "北欧神话背景的生存探索游戏，建造长屋、驾船远航、挑战远古强敌。", 5210, 377, false},
    {"6", "七日杀", "12", "末日废土中生存，抵御每七天一次的尸潮",
     "融合射击、生存与建造的开放世界，据点防守需要队友默契配合。", 4470, 289, false},
    {"7", "魔兽争霸III", "13", "经典即时战略，局域网对战的青春回忆",
     "四大种族各具特色，自定义地图层出不穷，好友开黑永不过时。", 4980, 356, true},
    {"8", "帝国时代II", "13", "从黑暗时代到帝王时代，建立你的文明",
     "历史题材即时战略，经营资源、发展科技、指挥千军万马。", 3890, 198, false},
    {"9", "求生之路2", "14", "四名幸存者，一条穿越尸潮的路",
     "合作射击经典，AI导演动态调整节奏，每一局都是新的挑战。", 4120, 264, false},
    {"10", "传送门2", "15", "用传送枪解开光圈科技的谜题", "双人合作解谜，考验想象力与默契，笑点与脑洞并存。",
     2760, 97, true},
    {"11", "方舟：生存进化", "12", "驯服恐龙，在神秘的方舟上生存",
     "采集、制作、驯养史前巨兽，与部落成员共同建立基地。", 3650, 221, false},
    {"12", "红色警戒2", "13", "指挥官，战场需要你", "经典即时战略对战，盟军与苏军的较量在局域网中重燃。",
     3320, 143, false},
};

Json gameJson(const DemoGame& g) {
    Json j = Json::object();
    j["id"] = g.id;
    j["title"] = g.title;
    j["icon"] = QStringLiteral("/dev/media/game-icon/%1.jpg").arg(QLatin1String(g.id));
    j["background"] = QStringLiteral("/dev/media/game-wide/%1.jpg").arg(QLatin1String(g.id));
    j["summary"] = g.summary;
    j["introduction"] = g.introduction;
    j["gameClassId"] = g.classId;
    if (g.countsAsText) {
        j["hot"] = std::to_string(g.hot);
        j["nowPlayNum"] = std::to_string(g.playing);
    } else {
        j["hot"] = g.hot;
        j["nowPlayNum"] = g.playing;
    }
    return j;
}

const DemoGame* gameById(const char* id) {
    for (const DemoGame& g : kGames)
        if (qstrcmp(g.id, id) == 0)
            return &g;
    return nullptr;
}

Json noticesJson(const DevRequest& r) {
    const QString linkPage = DevBackend::origin(r) + QStringLiteral("/dev/notice/summer-event");
    const QString helpPage = DevBackend::origin(r) + QStringLiteral("/dev/notice/help");
    Json list = Json::array();
    list.push_back(
        Json{{"id", "501"},
             {"createTime", "2026-01-12T10:00:00"},
             {"createUser", "admin"},
             {"updateTime", nullptr},
             {"updateUser", nullptr},
             {"deletedAt", nullptr},
             {"title", "P2P联机大厅全新上线：创建房间，一键组建虚拟局域网"},
             {"content", QStringLiteral("<h2>P2P联机大厅上线</h2><p>选择游戏即可查看所有<b>公开房间</b>，"
                                        "也可以创建自己的房间并设置密码。</p>"
                                        "<ul><li>自动选择延迟最低的节点</li><li>房间内实时显示成员延迟</li>"
                                        "<li>支持复制房间口令邀请好友</li></ul>"
                                        "<p>详细说明见 <a href=\"%1\">帮助中心</a>。</p>")
                             .arg(helpPage)},
             {"type", "textarea"},
             {"sort", 1}});
    list.push_back(Json{{"id", "502"},
                        {"createTime", "2026-01-10T18:30:00"},
                        {"title", "寒假联机季活动开启，邀请好友组队领取限定头像框"},
                        {"content", linkPage},
                        {"type", "link"},
                        {"sort", "2"}});
    list.push_back(
        Json{{"id", "503"},
             {"createTime", nullptr},
             {"title", "1月20日凌晨 2:00-4:00 节点维护，届时部分房间可能短暂断开"},
             {"content", "<p>维护期间已在房间内的玩家不受影响，新建房间可能失败，请稍后重试。</p>"},
             {"type", "textarea"},
             {"sort", 3}});
    list.push_back(Json{{"id", "504"},
                        {"title", "《我的世界》新版本联机说明（客户端内查看）"},
                        {"content", "1"},
                        {"type", "game"},
                        {"sort", 4}});
    return list;
}

// The pages the notices point at: the help page, else the event page.
QByteArray noticePage(const QString& name) {
    const bool help = name == u"help";
    const QString title = help ? QStringLiteral("帮助中心") : QStringLiteral("寒假联机季");
    const QString text =
        help ? QStringLiteral("选择游戏进入联机大厅，创建或加入房间后，客户端会为房间成员组建虚拟局域网。")
             : QStringLiteral("活动期间邀请好友一起进入联机房间，累计组队 3 次即可领取限定头像框。");
    return QStringLiteral(
               "<!doctype html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>%1</title></head>"
               "<body style=\"font-family:sans-serif;max-width:640px;margin:40px auto;line-height:1.6\">"
               "<h1>%1</h1><p>%2</p><p>这是开发后端提供的演示页面。</p></body></html>")
        .arg(title, text)
        .toUtf8();
}

} // namespace

void registerGameRoutes(DevBackend& backend) {
    backend.api("GET", "/gameClass/getGameClass", backend.signedIn([](const DevRequest&, const QString&) {
        Json list = Json::array();
        for (const auto& [id, name] : kClasses)
            list.push_back(Json{{"id", id}, {"name", name}});
        return ok(list);
    }));
    backend.api("GET", "/game/getHotGames", backend.signedIn([](const DevRequest& r, const QString&) {
        Json list = Json::array();
        for (const DemoGame& g : kGames)
            list.push_back(gameJson(g));
        return ok(withMediaUrls(r, std::move(list)));
    }));
    backend.api("GET", "/game/searchGameList", backend.signedIn([](const DevRequest& r, const QString&) {
        const QString search = r.queryValue(QStringLiteral("search"));
        const QString classId = r.queryValue(QStringLiteral("gameClassId"));
        Json list = Json::array();
        for (const DemoGame& g : kGames) {
            const QString title = QString::fromUtf8(g.title);
            const bool match = !search.isEmpty()    ? title.contains(search.trimmed(), Qt::CaseInsensitive)
                               : !classId.isEmpty() ? classId == QLatin1String(g.classId)
                                                    : true;
            if (match)
                list.push_back(gameJson(g));
        }
        return ok(withMediaUrls(r, std::move(list)));
    }));
    backend.api("GET", "/gameNotice/getNoticeList",
                backend.signedIn([](const DevRequest& r, const QString&) { return ok(noticesJson(r)); }));
    backend.api(
        "GET", "/gameUserPlay/getGameUserPlayList", backend.signedIn([](const DevRequest& r, const QString&) {
            Json list = Json::array();
            for (const char* id : {"1", "2", "7", "4"}) {
                const DemoGame* g = gameById(id);
                list.push_back(
                    Json{{"gameId", g->id},
                         {"gameTitle", g->title},
                         {"icon", QStringLiteral("/dev/media/game-icon/%1.jpg").arg(QLatin1String(g->id))},
                         {"gameClassId", g->classId}});
            }
            return ok(withMediaUrls(r, std::move(list)));
        }));
    backend.control("GET", "/dev/notice/:name", [](const DevRequest& r) {
        return raw(200, "text/html; charset=utf-8", noticePage(r.params.value(QStringLiteral("name"))));
    });
}

Json devGameRecord(const QString& gameId) {
    const DemoGame* g = gameById(gameId.toUtf8().constData());
    return g ? gameJson(*g) : Json();
}

} // namespace orvo::dev
