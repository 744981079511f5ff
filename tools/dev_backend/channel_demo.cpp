#include "channel_demo.h"

#include "dev_backend.h"

#include <QDateTime>

namespace orvo::dev {

namespace {

const char* const kServerPowers[] = {"edit_channel", "delete_channel", "edit_role", "repeal_invite",
                                     "delete_user"};

bool serverPower(DemoRole role, const QString& key) {
    switch (role) {
    case DemoRole::Owner:
        return true;
    case DemoRole::Admin:
        return key == QLatin1String("edit_channel") || key == QLatin1String("edit_role") ||
               key == QLatin1String("repeal_invite");
    case DemoRole::Member:
        return false;
    }
    return false;
}

bool sonPower(DemoRole role, const DemoSon& son, const QString& key) {
    if (role != DemoRole::Member)
        return true;
    return key == QLatin1String("add_message") ? son.membersWrite
                                               : key == QLatin1String("create_invite") && son.membersInvite;
}

QString daysAgo(int days) {
    return QDateTime::currentDateTime().addDays(-days).toString(Qt::ISODate);
}

DemoSon text(const char* id, const char* name, const char* last, int unread = 0) {
    DemoSon s;
    s.id = QString::fromUtf8(id);
    s.name = QString::fromUtf8(name);
    s.type = QStringLiteral("text");
    s.lastMessage = QString::fromUtf8(last);
    s.unread = unread;
    return s;
}

DemoSon voice(const char* id, const char* name, QStringList inside = {}) {
    DemoSon s;
    s.id = QString::fromUtf8(id);
    s.name = QString::fromUtf8(name);
    s.type = QStringLiteral("voice");
    s.rtcUsers = std::move(inside);
    return s;
}

Json badge(int days, const char* title, const char* picture, const char* introduction) {
    return Json{{"createTime", daysAgo(days)},
                {"title", title},
                {"link", std::string("/dev/media/badge/") + picture},
                {"introduction", introduction}};
}

// An introduction as the card shows it: a delta document of one paragraph, its first words bold.
QString introDocument(const char* bold, const char* rest) {
    Json ops = Json::array();
    ops.push_back(Json{{"insert", bold}, {"attributes", Json{{"bold", true}}}});
    ops.push_back(Json{{"insert", std::string(rest) + "\n"}});
    return dumpJsonText(ops);
}

} // namespace

DemoServer* ChannelState::server(const QString& id) {
    for (DemoServer& s : servers)
        if (s.id == id)
            return &s;
    return nullptr;
}

DemoGroup* ChannelState::group(DemoServer& server, const QString& groupId) {
    for (DemoGroup& g : server.groups)
        if (g.id == groupId)
            return &g;
    return nullptr;
}

DemoSon* ChannelState::son(DemoServer& server, const QString& sonId, DemoGroup** holder) {
    for (DemoGroup& g : server.groups)
        for (DemoSon& s : g.sons)
            if (s.id == sonId) {
                if (holder)
                    *holder = &g;
                return &s;
            }
    return nullptr;
}

void seedChannels(ChannelState& s) {
    DemoServer weekend;
    weekend.id = QStringLiteral("20001");
    weekend.name = QStringLiteral("周末开黑小分队");
    weekend.icon = QStringLiteral("/dev/media/server-icon/20001.png");
    weekend.background = QStringLiteral("/dev/media/server-banner/20001.png");
    weekend.introduce = introDocument("每周五晚上八点", "准时开黑，新人请先到「公告」看看规矩。");
    weekend.defaultNotice = QStringLiteral("at");
    weekend.backgroundColorId = QStringLiteral("cp-5");
    weekend.defaultChannel = QStringLiteral("22001");
    weekend.defaultWelcomeChannel = QStringLiteral("22006");
    weekend.inviteCode = QStringLiteral("OVWEEK");
    weekend.createUser = QStringLiteral("10001");
    weekend.createTime = daysAgo(380);
    weekend.level = 3;
    weekend.helpNum = 42;
    weekend.role = DemoRole::Owner;
    weekend.badges = {badge(200, "活跃社区", "channel-active.png", "连续 30 天每天都有人发言"),
                      badge(40, "开黑达人", "channel-team.png", "一周组队 100 局")};
    weekend.groups = {
        DemoGroup{QStringLiteral("21001"),
                  QStringLiteral("公告与闲聊"),
                  {text("22001", "大厅", "今晚八点老地方集合", 5),
                   text("22002", "组队招募", "缺一个辅助，来人！", 7),
                   text("22006", "公告", "本周活动：建筑大赛，奖品是限定头像框")}},
        DemoGroup{QStringLiteral("21002"),
                  QStringLiteral("语音频道"),
                  {voice("22003", "开黑语音", {QStringLiteral("10002"), QStringLiteral("10003")}),
                   voice("22007", "挂机休息室")}},
        DemoGroup{QStringLiteral("21005"),
                  QStringLiteral("游戏专区"),
                  {text("22008", "我的世界", "生存服今晚重置地图", 2),
                   text("22009", "泰拉瑞亚", "月总打不过，求带")}},
    };
    weekend.groups[2].sons[0].muted = true;
    s.servers.push_back(std::move(weekend));

    DemoServer survival;
    survival.id = QStringLiteral("20002");
    survival.name = QStringLiteral("饥荒生存研究所");
    survival.background = QStringLiteral("/dev/media/server-banner/20002.png");
    survival.introduce = QStringLiteral("饥荒联机版的攻略、种子与联机房间。");
    survival.defaultChannel = QStringLiteral("22004");
    survival.defaultWelcomeChannel = QStringLiteral("22004");
    survival.inviteCode = QStringLiteral("OVDST1");
    survival.backgroundColorId = QStringLiteral("cp-3");
    survival.createUser = QStringLiteral("10003");
    survival.createTime = daysAgo(240);
    survival.level = 2;
    survival.helpNum = 17;
    survival.muted = true;
    survival.role = DemoRole::Admin;
    survival.groups = {
        DemoGroup{QStringLiteral("21003"),
                  QStringLiteral("综合讨论"),
                  {text("22004", "闲聊", "新版本的洞穴地图有人试过吗", 12),
                   text("22010", "攻略分享", "冬季生存指南已更新", 3)}},
        DemoGroup{QStringLiteral("21006"),
                  QStringLiteral("联机"),
                  {text("22011", "开服通知", "周六晚上开新档"),
                   voice("22012", "联机语音", {QStringLiteral("10003")})}},
        // A second group of the same name: each of the two keeps its own menu actions.
        DemoGroup{QStringLiteral("21010"),
                  QStringLiteral("联机"),
                  {text("22019", "找队友", "今晚有人一起开荒吗", 2)}},
    };
    s.servers.push_back(std::move(survival));

    DemoServer farm;
    farm.id = QStringLiteral("20003");
    farm.name = QStringLiteral("像素农场同好会");
    farm.icon = QStringLiteral("/dev/media/server-icon/20003.png");
    farm.background = QStringLiteral("/dev/media/server-banner/20003.png");
    farm.introduce = QStringLiteral("种田、钓鱼、养鸡，慢慢生活。");
    farm.defaultChannel = QStringLiteral("22005");
    farm.defaultWelcomeChannel = QStringLiteral("22005");
    farm.inviteCode = QStringLiteral("OVDEMO");
    farm.backgroundColorId = QStringLiteral("cp-2");
    farm.createUser = QStringLiteral("10005");
    farm.createTime = daysAgo(150);
    farm.role = DemoRole::Member;
    farm.groups = {
        DemoGroup{
            QStringLiteral("21004"),
            QStringLiteral("欢迎"),
            {text("22005", "新人报到", "欢迎新朋友！"), text("22013", "社区规则", "请勿刷屏，友善交流")}},
        DemoGroup{QStringLiteral("21007"),
                  QStringLiteral("种田交流"),
                  {text("22014", "作物图鉴", "蓝莓在夏季种最划算", 4), voice("22015", "语音茶话会")}},
    };
    farm.groups[0].sons[0].membersWrite = true;
    farm.groups[0].sons[0].membersInvite = true;
    farm.groups[1].sons[0].membersWrite = true;
    s.servers.push_back(std::move(farm));

    // A public server the demo user has not joined: it can be previewed.
    DemoServer official;
    official.id = QStringLiteral("20004");
    official.name = QStringLiteral("欧沃官方玩家社区");
    official.icon = QStringLiteral("/dev/media/server-icon/20004.png");
    official.background = QStringLiteral("/dev/media/server-banner/20004.png");
    official.introduce = QStringLiteral("版本公告、活动与反馈，官方人员常驻。");
    official.defaultNotice = QStringLiteral("all");
    official.defaultChannel = QStringLiteral("22016");
    official.defaultWelcomeChannel = QStringLiteral("22016");
    official.inviteCode = QStringLiteral("OVHELLO");
    official.createUser = QStringLiteral("10000");
    official.createTime = daysAgo(500);
    official.level = 5;
    official.helpNum = 1280;
    official.badges = {badge(300, "官方认证", "channel-official.png", "由欧沃开黑官方运营")};
    official.groups = {
        DemoGroup{
            QStringLiteral("21008"), QStringLiteral("公告"), {text("22016", "版本公告", "1.0.0 版本已发布")}},
        DemoGroup{QStringLiteral("21009"),
                  QStringLiteral("交流"),
                  {text("22017", "综合讨论", "新版本的房间列表好用多了"), voice("22018", "语音大厅")}},
    };
    s.servers.push_back(std::move(official));

    s.joined = {QStringLiteral("20001"), QStringLiteral("20002")};
    for (const DemoServer& server : s.servers)
        s.inviteCodes.insert(server.inviteCode, server.id);
}

namespace {

DemoServer hotServer(const char* id, const char* name, int sonBase, const char* lobby,
                     const char* voiceName) {
    DemoServer server;
    server.id = QString::fromUtf8(id);
    server.name = QString::fromUtf8(name);
    server.icon = QStringLiteral("/dev/media/server-icon/%1.png").arg(server.id);
    server.background = QStringLiteral("/dev/media/server-banner/%1.png").arg(server.id);
    const QByteArray lobbyId = QByteArray::number(sonBase), voiceId = QByteArray::number(sonBase + 1);
    server.defaultChannel = QString::fromLatin1(lobbyId);
    server.defaultWelcomeChannel = server.defaultChannel;
    server.inviteCode = QStringLiteral("OVHOT") + server.id.right(2);
    server.createUser = QStringLiteral("10000");
    server.createTime = daysAgo(90);
    server.groups = {
        DemoGroup{QString::number(sonBase + 100),
                  QStringLiteral("大厅"),
                  {text(lobbyId.constData(), lobby, "欢迎新朋友！"), voice(voiceId.constData(), voiceName)}}};
    server.recommended = true;
    return server;
}

} // namespace

void seedHotServers(ChannelState& s) {
    // Seeded servers on the list: one the demo user owns (its card on his chosen preset), one he
    // may preview.
    if (DemoServer* weekend = s.server(QStringLiteral("20001"))) {
        weekend->recommended = true;
        weekend->members = 128;
        weekend->online = 23;
    }
    if (DemoServer* official = s.server(QStringLiteral("20004"))) {
        official->recommended = true;
        official->hotColors = "#FF8E2DE2, #FF4A00E0"; // one text, eight digits: alpha first
        official->hotFontColor = QStringLiteral("#F0F0F0");
        official->introduce = introDocument("官方社区", "：版本公告、活动与反馈，官方人员常驻。");
        official->members = 52034;
        official->online = 3120;
    }

    DemoServer mc = hotServer("20011", "方块世界建筑联盟", 23001, "建筑展示", "连麦施工");
    mc.hotColors = Json::array({"#11998E", "#38EF7D", "#0F9B0F"});
    mc.hotFontColor = QStringLiteral("#0B2E13");
    mc.introduce = introDocument("生存建筑", "、红石机关与地图分享，每月一次建筑大赛。");
    mc.level = 4;
    mc.badges = {badge(60, "建筑大赛", "channel-build.png", "举办过 10 次社区大赛")};
    mc.members = 8640;
    mc.online = 512;
    s.servers.push_back(std::move(mc));

    DemoServer fps = hotServer("20012", "CS 战术研究室", 23011, "战术讨论", "五排语音");
    fps.hotColors = Json::array({"#232526"});
    fps.hotFontColor = QStringLiteral("#E0E0E0");
    fps.introduce = introDocument("烟雾弹点位", "、残局思路、每周复盘。");
    fps.level = 3;
    fps.members = 2310;
    fps.online = 187;
    s.servers.push_back(std::move(fps));

    DemoServer moba = hotServer("20013", "峡谷开黑俱乐部", 23021, "组队大厅", "开黑一号车");
    moba.hotColors = "#C33764, #1D2671";
    moba.hotFontColor = QStringLiteral("#FFFFFF");
    moba.introduce = introDocument("排位上分", "、娱乐乱斗，晚上十点后人最多。");
    moba.level = 5;
    moba.badges = {badge(120, "活跃社区", "channel-active.png", "连续 30 天每天都有人发言"),
                   badge(30, "开黑达人", "channel-team.png", "一周组队 100 局")};
    moba.members = 15872;
    moba.online = 1204;
    s.servers.push_back(std::move(moba));

    // A plain-text introduction (no document): the card shows it empty.
    DemoServer indie = hotServer("20014", "独立游戏发现站", 23031, "新游推荐", "试玩连麦");
    indie.hotColors = Json::array({"#FFF1E0", "#FFD5A8"});
    indie.hotFontColor = QStringLiteral("#5A3A1A");
    indie.introduce = QStringLiteral("每周推荐五款独立游戏。");
    indie.members = 940;
    indie.online = 61;
    s.servers.push_back(std::move(indie));

    // No colours at all, no level.
    DemoServer coders = hotServer("20015", "C++ 服务器 开发者之家", 23041, "代码交流", "结对语音");
    coders.icon.clear();
    coders.backgroundColorId.clear();
    coders.introduce = introDocument("写游戏", "的程序员聚集地：引擎、工具链与 mod 开发。");
    coders.members = 1536;
    coders.online = 88;
    s.servers.push_back(std::move(coders));

    DemoServer racing = hotServer("20016", "极速赛车俱乐部", 23051, "车队招募", "车队语音");
    racing.hotColors = Json::array({"#80E52D27", "#80B31217"}); // half transparent
    racing.hotFontColor = QStringLiteral("#FFFFFF");
    racing.introduce = introDocument("周末车队赛", "，新手有老车手带。");
    racing.level = 2;
    racing.members = 410;
    racing.online = 35;
    s.servers.push_back(std::move(racing));

    // An emoji first: the avatar shows the whole emoji.
    DemoServer cozy = hotServer("20017", "🌙 深夜电台", 23061, "点歌台", "电台直播间");
    cozy.icon.clear();
    cozy.hotColors = Json::array({"#141E30", "#243B55"});
    cozy.hotFontColor = QStringLiteral("#CFD8E3");
    cozy.introduce = introDocument("睡不着", "就来听歌聊天吧。");
    cozy.members = 3300;
    cozy.online = 402;
    s.servers.push_back(std::move(cozy));

    // No default sub-channel: its card does nothing when clicked.
    DemoServer closed = hotServer("20018", "即将开放：赛季前瞻", 23071, "前瞻", "前瞻语音");
    closed.defaultChannel.clear();
    closed.hotColors = Json::array({"#614385", "#516395"});
    closed.hotFontColor = QStringLiteral("#FFFFFF");
    closed.introduce = introDocument("新赛季", "内容整理中，敬请期待。");
    closed.members = 64;
    closed.online = 3;
    s.servers.push_back(std::move(closed));

    for (const DemoServer& server : s.servers)
        if (server.recommended)
            s.inviteCodes.insert(server.inviteCode, server.id);
}

int totalUnread(const DemoServer& server) {
    int total = 0;
    for (const DemoGroup& g : server.groups)
        for (const DemoSon& son : g.sons)
            total += son.unread;
    return total;
}

QString firstSon(const DemoServer& server) {
    for (const DemoGroup& g : server.groups)
        if (!g.sons.empty())
            return g.sons.front().id;
    return {};
}

QString openingSon(DemoServer& server) {
    for (const DemoGroup& g : server.groups)
        for (const DemoSon& s : g.sons)
            if (s.id == server.defaultChannel)
                return s.id;
    return firstSon(server);
}

Json sonJson(const DemoGroup& group, const DemoSon& son) {
    Json users = Json::array();
    for (const QString& u : son.rtcUsers)
        users.push_back(u);
    Json j = Json::object();
    j["id"] = son.id;
    j["groupId"] = group.id;
    j["name"] = son.name;
    j["type"] = son.type;
    j["rtcUsers"] = son.type == QLatin1String("voice") ? users : Json(nullptr);
    j["lastMessage"] = son.lastMessage.isEmpty() ? Json(nullptr) : Json(son.lastMessage);
    j["unreadCount"] = son.unread;
    j["isMuted"] = son.muted;
    return j;
}

Json groupJson(const DemoServer& server, const DemoGroup& group) {
    Json sons = Json::array();
    for (const DemoSon& son : group.sons)
        sons.push_back(sonJson(group, son));
    return Json{{"id", group.id}, {"channelId", server.id}, {"name", group.name}, {"channelSons", sons}};
}

Json serverJson(const DemoServer& server, bool joined) {
    Json groups = Json::array();
    for (const DemoGroup& g : server.groups)
        groups.push_back(groupJson(server, g));
    Json j = Json::object();
    j["id"] = server.id;
    j["createUser"] = server.createUser;
    j["name"] = server.name;
    j["icon"] = server.icon.isEmpty() ? Json(nullptr) : Json(server.icon);
    j["background"] = server.background.isEmpty() ? Json(nullptr) : Json(server.background);
    j["level"] = server.level;
    j["helpNum"] = server.helpNum;
    j["isShowLevel"] = server.isShowLevel;
    j["defaultChannel"] = server.defaultChannel;
    j["defaultWelcomeChannel"] = server.defaultWelcomeChannel;
    j["channelGroups"] = std::move(groups);
    j["isExist"] = joined;
    j["unreadCount"] = joined ? totalUnread(server) : 0;
    j["isMuted"] = joined && server.muted;
    return j;
}

const Json& colorPresetsJson() {
    // As the backend writes them: "#RRGGBB" texts, read by the client as opaque colours.
    static const char* const kGradients[][3] = {
        {"#3D7BFF", "#8A3DFF", "#FFFFFF"}, {"#3DC26B", "#F0C03A", "#1A1A1A"},
        {"#23262E", "#3A3F4B", "#FFFFFF"}, {"#FF6B6B", "#FFB36B", "#FFFFFF"},
        {"#00B4DB", "#0083B0", "#FFFFFF"}, {"#F857A6", "#FF5858", "#FFFFFF"},
        {"#43E97B", "#38F9D7", "#14323A"}, {"#FA709A", "#FEE140", "#3A1A22"},
        {"#30CFD0", "#330867", "#FFFFFF"}, {"#A18CD1", "#FBC2EB", "#2A1E3A"},
        {"#F6D365", "#FDA085", "#3A2410"}, {"#5EE7DF", "#B490CA", "#1E2A3A"},
        {"#667EEA", "#764BA2", "#FFFFFF"}, {"#0BA360", "#3CBA92", "#FFFFFF"},
        {"#FF9A9E", "#FAD0C4", "#3A1E22"}, {"#13547A", "#80D0C7", "#FFFFFF"},
        {"#F093FB", "#F5576C", "#FFFFFF"}, {"#4FACFE", "#00F2FE", "#0E2A3A"},
        {"#E0C3FC", "#8EC5FC", "#1E223A"}, {"#FDFBFB", "#EBEDEE", "#1A1A1A"}};
    static const Json presets = [] {
        Json list = Json::array();
        int index = 0;
        for (const auto& g : kGradients)
            list.push_back(Json{{"id", "cp-" + std::to_string(++index)},
                                {"color", Json::array({g[0], g[1]})},
                                {"fontColor", g[2]}});
        return list;
    }();
    return presets;
}

const Json* findColorPreset(const QString& id) {
    for (const Json& p : colorPresetsJson())
        if (p["id"] == id.toStdString())
            return &p;
    return nullptr;
}

Json channelInfoJson(const DemoServer& server) {
    const Json* preset = findColorPreset(server.backgroundColorId);
    const Json chosen = preset ? (*preset)["color"] : Json::array();
    const QString fontColor = preset ? toQString((*preset)["fontColor"]) : QString();
    Json j = Json::object();
    j["name"] = server.name;
    j["icon"] = server.icon.isEmpty() ? Json(nullptr) : Json(server.icon);
    j["inviteId"] = server.inviteCode;
    j["iconPreview"] = server.icon.isEmpty() ? Json(nullptr) : Json(server.icon);
    j["background"] = server.background;
    j["backgroundPreview"] = server.background;
    j["introduce"] = server.introduce;
    j["backgroundColorId"] = server.backgroundColorId;
    j["backgroundColor"] = chosen;
    j["backgroundFontColor"] = fontColor;
    j["isPublic"] = server.isPublic;
    j["defaultChannel"] = server.defaultChannel;
    j["defaultWelcomeChannel"] = server.defaultWelcomeChannel;
    j["defaultNotice"] = server.defaultNotice.isEmpty() ? Json(nullptr) : Json(server.defaultNotice);
    j["channelBadges"] = Json(Json::array_t(server.badges.begin(), server.badges.end()));
    j["level"] = server.level;
    j["colorPresets"] = colorPresetsJson();
    j["createTime"] = server.createTime;
    return j;
}

bool hasPower(const DemoServer& server, bool joined, const QString& key) {
    return joined && serverPower(server.role, key);
}

DevReply noPower() {
    return fail(500, QStringLiteral("没有权限执行此操作"));
}

Json permissionsJson(const DemoServer& server, bool joined) {
    Json channelPowers = Json::object();
    Json sonPowers = Json::object();
    if (joined) {
        for (const char* key : kServerPowers)
            channelPowers[key] = serverPower(server.role, QString::fromLatin1(key));
        for (const DemoGroup& g : server.groups)
            for (const DemoSon& son : g.sons) {
                Json powers = Json::object();
                for (const char* key : {"create_invite", "add_message"})
                    powers[key] = sonPower(server.role, son, QString::fromLatin1(key));
                sonPowers[son.id.toStdString()] = std::move(powers);
            }
    }
    return Json{{"channelPowers", channelPowers}, {"channelSonPowers", sonPowers}};
}

} // namespace orvo::dev
