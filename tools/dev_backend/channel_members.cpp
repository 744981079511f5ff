#include "channel_demo.h"
#include "dev_backend.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>

namespace orvo::dev {

namespace {

struct DemoRoleDef {
    QString id;
    QString name;
    QString color;
    QString colorType; // "single" or "gradient"
    QString mark;      // "all", "custom" or empty
    QSet<QString> granted;
};

struct DemoMember {
    QString id; // membership id
    QString userId;
    QString nickname;
    QString tag;
    bool online = false;
    bool isCreate = false;
    QStringList roleIds;
    QString process; // what the member plays now, or empty
    QString joinedAt;
};

struct Permission {
    const char* id;
    const char* key;
    const char* title;
    const char* subtitle;
};
struct PermissionGroup {
    const char* id;
    const char* name;
    std::vector<Permission> items;
};

const std::vector<PermissionGroup>& catalogue() {
    static const std::vector<PermissionGroup> groups = {
        {"pg-1",
         "常规权限",
         {{"p-edit", "edit_channel", "管理服务器", "修改服务器的名称、图标、简介与默认频道"},
          {"p-delete", "delete_channel", "管理频道", "删除子频道与频道分组"},
          {"p-role", "edit_role", "管理角色", "创建、编辑与删除角色，调整每个角色的权限"}}},
        {"pg-2",
         "成员权限",
         {{"p-kick", "delete_user", "移出成员", "把成员移出服务器，对方可凭新的邀请再次加入"},
          {"p-invite", "create_invite", "创建邀请", "生成邀请链接，邀请好友加入服务器"},
          {"p-repeal", "repeal_invite", "撤销邀请", "让已发出的邀请链接立即失效"}}},
        {"pg-3",
         "文字频道权限",
         {{"p-send", "add_message", "发送消息", "在文字频道中发言，发送图片、表情与邀请卡片"}}},
    };
    return groups;
}

struct MemberState {
    QHash<QString, std::vector<DemoRoleDef>> roles;  // server id → roles in order
    QHash<QString, std::vector<DemoMember>> members; // server id → members in join order
    QHash<QString, Json> overrides;                  // sub-channel or group id → saved entries
    int nextId = 1;
};

const char* const kFamily[] = {"林", "陈", "王", "李", "张", "周", "吴", "赵", "孙", "许", "叶", "苏"};
const char* const kGiven[] = {"小鹿", "一川", "知夏", "北辰", "南风", "云舒", "星野", "青柠", "听雨",
                              "白桃", "木子", "初晴", "沐阳", "可乐", "拾光", "远山", "半夏", "流萤"};
const char* const kHandles[] = {"夜猫子",   "不吃香菜", "红石工程师", "种田大户", "爆破专家",
                                "摸鱼达人", "钓鱼佬",   "挖矿小分队", "建筑师",   "佛系玩家"};
const char* const kGames[] = {"正在玩 我的世界",   "正在玩 泰拉瑞亚", "正在玩 饥荒联机版",
                              "正在玩 星露谷物语", "正在玩 英雄联盟", "正在听 网易云音乐"};

QString nicknameOf(int i) {
    if (i % 4 == 3)
        return QString::fromUtf8(kHandles[i % std::size(kHandles)]) + QString::number(i % 97);
    return QString::fromUtf8(kFamily[i % std::size(kFamily)]) +
           QString::fromUtf8(kGiven[(i * 7) % std::size(kGiven)]);
}

// The seeded users of the account area keep their names; the rest are made up.
struct KnownUser {
    const char* id;
    const char* nickname;
    const char* tag;
    bool online;
};
const KnownUser kKnown[] = {{"10001", "欧沃小队长", "1001", true}, {"10002", "星辰大海", "2048", true},
                            {"10003", "晚风", "0715", true},       {"10004", "像素猎人", "3306", false},
                            {"10005", "橘子汽水", "5201", true},   {"10006", "北城以北", "8848", false}};

QSet<QString> grants(std::initializer_list<const char*> ids) {
    QSet<QString> set;
    for (const char* id : ids)
        set.insert(QString::fromLatin1(id));
    return set;
}

// The roles of the server the demo user owns: the ones the role editor shows first.
std::vector<DemoRoleDef> ownedServerRoles(const QString& serverId) {
    return {
        {serverId + "-r1",
         QStringLiteral("服主"),
         QStringLiteral("#FE8C00FF,#F83600FF"),
         QStringLiteral("gradient"),
         QString(),
         {}},
        {serverId + "-r2", QStringLiteral("管理员"), QStringLiteral("#3498DBFF"), QStringLiteral("single"),
         QStringLiteral("custom"),
         grants({"p-edit", "p-delete", "p-role", "p-kick", "p-invite", "p-repeal", "p-send"})},
        {serverId + "-r3", QStringLiteral("活跃成员"), QStringLiteral("#2ECC71FF"), QStringLiteral("single"),
         QStringLiteral("custom"), grants({"p-invite", "p-send"})},
        {serverId + "-r5", QStringLiteral("副本指挥"), QStringLiteral("#F093FBFF,#F5576CFF"),
         QStringLiteral("gradient"), QStringLiteral("custom"), grants({"p-invite", "p-send"})},
        {serverId + "-r6", QStringLiteral("建筑大师"), QStringLiteral("#F39C12FF"), QStringLiteral("single"),
         QStringLiteral("custom"), grants({"p-send"})},
        {serverId + "-r7", QStringLiteral("夜猫子"), QStringLiteral("#DEFAULT"), QStringLiteral("single"),
         QStringLiteral("custom"), grants({"p-send"})},
        {serverId + "-r4", QStringLiteral("全体成员"), QStringLiteral("#DEFAULT"), QStringLiteral("single"),
         QStringLiteral("all"), grants({"p-send"})},
    };
}

std::vector<DemoRoleDef> otherServerRoles(const QString& serverId) {
    return {
        {serverId + "-r1",
         QStringLiteral("服主"),
         QStringLiteral("#FFB74DFF"),
         QStringLiteral("single"),
         QString(),
         {}},
        {serverId + "-r2", QStringLiteral("管理员"), QStringLiteral("#4FC3F7FF"), QStringLiteral("single"),
         QStringLiteral("custom"), grants({"p-edit", "p-role", "p-send", "p-invite"})},
        {serverId + "-r3", QStringLiteral("元老玩家"), QStringLiteral("#FF6B6BFF,#7986CBFF"),
         QStringLiteral("gradient"), QStringLiteral("custom"), grants({"p-send", "p-invite"})},
        {serverId + "-r4", QStringLiteral("萌新"), QStringLiteral("#DEFAULT"), QStringLiteral("single"),
         QStringLiteral("custom"), grants({"p-send"})},
        {serverId + "-r5", QStringLiteral("全体成员"), QStringLiteral("#DEFAULT"), QStringLiteral("single"),
         QStringLiteral("all"), grants({"p-send"})},
    };
}

void seedServer(DevBackend& backend, MemberState& m, const DemoServer& server, int count, int salt,
                bool joined) {
    const QString& serverId = server.id;
    const QString& owner = server.createUser;
    std::vector<DemoRoleDef>& roles = m.roles[serverId];
    roles = server.role == DemoRole::Owner ? ownedServerRoles(serverId) : otherServerRoles(serverId);
    // The first role is the owner's: it holds every power.
    for (const PermissionGroup& g : catalogue())
        for (const Permission& p : g.items)
            roles.front().granted.insert(QString::fromLatin1(p.id));

    std::vector<DemoMember>& members = m.members[serverId];
    // An owner who is none of the known users: the operator's own account.
    if (std::none_of(std::begin(kKnown), std::end(kKnown),
                     [&owner](const KnownUser& known) { return owner == QLatin1String(known.id); })) {
        DemoMember official;
        official.id = QStringLiteral("cu-%1-0").arg(serverId);
        official.userId = owner;
        official.nickname = QStringLiteral("欧沃官方");
        official.tag = QStringLiteral("0001");
        official.online = true;
        official.isCreate = true;
        official.roleIds << roles[0].id;
        backend.users().insert(owner, Json{{"id", owner},
                                           {"nickname", official.nickname},
                                           {"tagNumber", official.tag},
                                           {"online", true}});
        members.push_back(std::move(official));
    }
    for (int i = 0; i < count; ++i) {
        DemoMember member;
        member.id = QStringLiteral("cu-%1-%2").arg(serverId).arg(i + 1);
        if (i < int(std::size(kKnown))) {
            if (!joined && QLatin1String(kKnown[i].id) == DevBackend::demoUserId())
                continue;
            member.userId = QString::fromLatin1(kKnown[i].id);
            member.nickname = QString::fromUtf8(kKnown[i].nickname);
            member.tag = QString::fromLatin1(kKnown[i].tag);
            member.online = kKnown[i].online;
        } else {
            member.userId = QString::number(50000 + salt * 1000 + i);
            member.nickname = nicknameOf(i + salt * 5);
            member.tag = QStringLiteral("%1").arg((i * 37 + salt * 101) % 10000, 4, 10, QLatin1Char('0'));
            member.online = (i * 7 + salt) % 3 == 0;
            backend.users().insert(member.userId, Json{{"id", member.userId},
                                                       {"nickname", member.nickname},
                                                       {"tagNumber", member.tag},
                                                       {"online", member.online}});
        }
        member.isCreate = member.userId == owner;
        if (member.isCreate)
            member.roleIds << roles[0].id;
        if (i % 11 == 1 || i == 2)
            member.roleIds << roles[1].id;
        if (i % 5 == 2)
            member.roleIds << roles[2].id;
        if (i % 9 == 4 && roles[3].mark != QLatin1String("all"))
            member.roleIds << roles[3].id;
        if (i % 23 == 7)
            member.roleIds << QStringLiteral("role-gone"); // a role deleted since
        // Some members of the owned server hold every role it has but the owner's and "all".
        if (server.role == DemoRole::Owner && i % 17 == 5) {
            member.roleIds.clear();
            for (const DemoRoleDef& role : roles)
                if (role.id != roles[0].id && role.mark != QLatin1String("all"))
                    member.roleIds << role.id;
        }
        if (member.online && i % 3 != 1)
            member.process = QString::fromUtf8(kGames[(i + salt) % std::size(kGames)]);
        members.push_back(std::move(member));
    }
}

void publishMemberIds(ChannelState& s, const MemberState& m) {
    for (auto it = m.members.cbegin(); it != m.members.cend(); ++it) {
        QStringList ids;
        for (const DemoMember& member : it.value()) {
            ids << member.userId;
            s.memberNames.insert(member.userId, member.nickname);
        }
        s.memberUserIds.insert(it.key(), ids);
    }
}

// The demo user is a member of the servers he has joined, also of those joined or left since the
// start.
void followDemoUser(ChannelState& s, MemberState& m, const QString& serverId) {
    std::vector<DemoMember>& members = m.members[serverId];
    const auto me = std::find_if(members.begin(), members.end(), [](const DemoMember& member) {
        return member.userId == DevBackend::demoUserId();
    });
    const bool joined = s.isJoined(serverId);
    if (joined == (me != members.end()))
        return;
    if (joined) {
        DemoMember member;
        member.id = QStringLiteral("cu-%1-me").arg(serverId);
        member.userId = DevBackend::demoUserId();
        member.nickname = QString::fromUtf8(kKnown[0].nickname);
        member.tag = QString::fromLatin1(kKnown[0].tag);
        member.online = true;
        members.push_back(std::move(member));
    } else {
        members.erase(me);
    }
    publishMemberIds(s, m);
}

Json roleJson(const DemoRoleDef& role) {
    return Json{{"id", role.id},
                {"roleName", role.name},
                {"roleColor", role.color},
                {"roleMark", role.mark.isEmpty() ? Json(nullptr) : Json(role.mark)},
                {"roleColorType", role.colorType}};
}

const DemoRoleDef* roleById(const std::vector<DemoRoleDef>& roles, const QString& id) {
    for (const DemoRoleDef& role : roles)
        if (role.id == id)
            return &role;
    return nullptr;
}

QString avatarOf(const QString& userId) {
    return QStringLiteral("/dev/media/avatar/") + userId + QStringLiteral(".png");
}

Json memberJson(const DemoMember& member, const std::vector<DemoRoleDef>& roles, const QString& serverId) {
    Json held = Json::array();
    for (const QString& roleId : member.roleIds) {
        const DemoRoleDef* role = roleById(roles, roleId);
        held.push_back(
            Json{{"id", member.id + "-" + roleId},
                 {"channelUserId", member.id},
                 {"roleId", roleId},
                 {"channelRole",
                  Json{{"id", roleId},
                       {"roleName", role ? Json(role->name) : Json(nullptr)},
                       {"roleMark", role && !role->mark.isEmpty() ? Json(role->mark) : Json(nullptr)}}}});
    }
    return Json{{"id", member.id},
                {"channelId", serverId},
                {"userId", member.userId},
                {"isCreate", member.isCreate},
                {"user", Json{{"id", member.userId},
                              {"nickname", member.nickname},
                              {"nicknameCode", member.nickname + "#" + member.tag},
                              {"headPortrait", avatarOf(member.userId)}}},
                {"channelUserRoles", held},
                {"online", member.online},
                {"channelUserProcess", member.process.isEmpty() ? Json(nullptr) : Json(member.process)}};
}

Json settingJson(const DemoMember& member, const std::vector<DemoRoleDef>& roles, const QString& serverId) {
    Json held = Json::array();
    for (const QString& roleId : member.roleIds)
        if (const DemoRoleDef* role = roleById(roles, roleId))
            held.push_back(Json{{"id", member.id + "-" + roleId},
                                {"channelUserId", member.id},
                                {"roleId", roleId},
                                {"channelRole", roleJson(*role)}});
    // Joined between an hour and a year and a half ago; active since then, or (a quarter) never.
    const uint seed = qHash(member.id);
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime joined = now.addSecs(-qint64(3600 + seed % (540 * 86400)));
    const qint64 activeAgo = member.online ? qint64(seed % 600) : qint64(seed % (20 * 86400));
    const bool neverActive = !member.online && seed % 4 == 0;
    return Json{{"id", member.id},
                {"channelId", serverId},
                {"userId", member.userId},
                {"activeTime", neverActive
                                   ? Json(nullptr)
                                   : Json(std::max(joined, now.addSecs(-activeAgo)).toString(Qt::ISODate))},
                {"createTime", joined.toString(Qt::ISODate)},
                {"user", Json{{"id", member.userId},
                              {"nickname", member.nickname},
                              {"nicknameCode", member.nickname + "#" + member.tag},
                              {"headPortrait", avatarOf(member.userId)},
                              {"online", member.online}}},
                {"channelUserRoles", held}};
}

Json catalogueJson(const DemoRoleDef* role, bool simple) {
    Json groups = Json::array();
    for (const PermissionGroup& g : catalogue()) {
        Json items = Json::array();
        for (const Permission& p : g.items) {
            Json item = {{"id", p.id},
                         {"permissionsGroupId", g.id},
                         {"permissionsTitle", p.title},
                         {"permissionsSubtitle", p.subtitle},
                         {"permissionsKey", p.key}};
            if (!simple)
                item["isAuthorize"] = role && role->granted.contains(QString::fromLatin1(p.id));
            items.push_back(std::move(item));
        }
        groups.push_back(Json{{"id", g.id}, {"groupName", g.name}, {"channelPermissions", items}});
    }
    return groups;
}

// The server holding the sub-channel or group `targetId`.
DemoServer* serverOfTarget(ChannelState& s, const QString& targetId) {
    for (DemoServer& server : s.servers)
        for (DemoGroup& g : server.groups) {
            if (g.id == targetId)
                return &server;
            for (const DemoSon& son : g.sons)
                if (son.id == targetId)
                    return &server;
        }
    return nullptr;
}

// One saved entry as the editors read it back: the catalogue with the saved flags, and the
// record of its role or member.
Json storedOverride(MemberState& m, const DemoServer& server, const Json& saved) {
    QHash<QString, QString> flags;
    if (hasValue(saved, "permissionsIds") && saved["permissionsIds"].is_array())
        for (const Json& p : saved["permissionsIds"])
            flags.insert(readIdText(p, "id"), readString(p, "authorizeFlag", "extends"));
    Json groups = catalogueJson(nullptr, true);
    for (Json& g : groups)
        for (Json& item : g["channelPermissions"])
            item["authorizeFlag"] = flags.value(readIdText(item, "id"), "extends");
    const QString who = readIdText(saved, "roleOrUser");
    const QString type = readString(saved, "type");
    Json role = nullptr;
    Json user = nullptr;
    if (type == QLatin1String("role")) {
        if (const DemoRoleDef* def = roleById(m.roles.value(server.id), who))
            role = roleJson(*def);
    } else {
        for (const DemoMember& member : m.members.value(server.id))
            if (member.id == who)
                user = Json{{"channelUserId", member.id},
                            {"userId", member.userId},
                            {"nickname", member.nickname},
                            {"nicknameCode", member.nickname + "#" + member.tag},
                            {"headPortrait", avatarOf(member.userId)}};
    }
    return Json{{"id", QStringLiteral("ov-%1").arg(m.nextId++)},
                {"roleOrUser", who},
                {"type", type},
                {"role", role},
                {"user", user},
                {"permissionsGroup", groups}};
}

// The sub-channel "大厅" of the owned server starts with two overrides, a role and a member; its
// groups start with none.
void seedOverrides(MemberState& m, const DemoServer& server) {
    const QString hall = QStringLiteral("22001");
    const auto flag = [](const char* id, const char* value) {
        return Json{{"id", id}, {"authorizeFlag", value}};
    };
    const Json seeded = Json::array(
        {Json{{"roleOrUser", server.id + "-r3"},
              {"type", "role"},
              {"permissionsIds", Json::array({flag("p-send", "success"), flag("p-invite", "success"),
                                              flag("p-kick", "stop")})}},
         Json{{"roleOrUser", QStringLiteral("cu-%1-2").arg(server.id)},
              {"type", "user"},
              {"permissionsIds", Json::array({flag("p-send", "stop"), flag("p-invite", "stop")})}}});
    Json entries = Json::array();
    for (const Json& saved : seeded)
        entries.push_back(storedOverride(m, server, saved));
    m.overrides.insert(hall, entries);
}

void registerOverrideFamily(DevBackend& backend, const std::shared_ptr<ChannelState>& s,
                            const std::shared_ptr<MemberState>& m, const QString& family,
                            const QString& idKey) {
    backend.api("GET", family + "/getSonPermissions/:id",
                backend.signedIn([s, m](const DevRequest& r, const QString&) {
                    const QString id = r.params.value("id");
                    if (!serverOfTarget(*s, id))
                        return fail(500, QStringLiteral("频道不存在"));
                    return ok(withMediaUrls(r, m->overrides.value(id, Json::array())));
                }));
    backend.api("POST", family + "/saveSonPermissions/:id",
                backend.signedIn([s, m](const DevRequest& r, const QString&) {
                    const QString id = r.params.value("id");
                    DemoServer* server = serverOfTarget(*s, id);
                    if (!server)
                        return fail(500, QStringLiteral("频道不存在"));
                    if (!hasPower(*server, s->isJoined(server->id), QStringLiteral("edit_role")))
                        return noPower();
                    const Json body = parseJson(r.body);
                    if (!body.is_array())
                        return fail(500, QStringLiteral("权限数据格式不正确"));
                    Json entries = Json::array();
                    for (const Json& saved : body)
                        entries.push_back(storedOverride(*m, *server, saved));
                    m->overrides.insert(id, entries);
                    return ok();
                }));
    backend.api("GET", family + "/getRolesUsers",
                backend.signedIn([s, m, idKey](const DevRequest& r, const QString&) {
                    DemoServer* server = serverOfTarget(*s, r.queryValue(idKey));
                    if (!server)
                        return fail(500, QStringLiteral("频道不存在"));
                    followDemoUser(*s, *m, server->id);
                    const QString keyword = r.queryValue("keyword").trimmed();
                    std::vector<Json> users;
                    for (const DemoMember& member : m->members.value(server->id))
                        if (keyword.isEmpty() || member.nickname.contains(keyword))
                            users.push_back(Json{{"id", member.id},
                                                 {"userId", member.userId},
                                                 {"nickname", member.nickname},
                                                 {"nicknameCode", member.nickname + "#" + member.tag},
                                                 {"headPortrait", avatarOf(member.userId)}});
                    Json page = pageOf(users, r.queryValue("currentPage").toLongLong(),
                                       r.queryValue("pageSize").toLongLong());
                    Json roles = Json::array();
                    for (const DemoRoleDef& role : m->roles.value(server->id))
                        if (keyword.isEmpty() || role.name.contains(keyword))
                            roles.push_back(roleJson(role));
                    page["roleList"] = roles;
                    return ok(withMediaUrls(r, std::move(page)));
                }));
}

} // namespace

void registerChannelMemberRoutes(DevBackend& backend, const std::shared_ptr<ChannelState>& s) {
    auto m = std::make_shared<MemberState>();
    int salt = 0;
    for (const DemoServer& server : s->servers) {
        const int count = server.id == QLatin1String("20001")   ? 130
                          : server.id == QLatin1String("20004") ? 320
                                                                : 40 + 15 * salt;
        seedServer(backend, *m, server, count, salt++, s->isJoined(server.id));
    }
    publishMemberIds(*s, *m);
    if (const DemoServer* owned = s->server(QStringLiteral("20001")))
        seedOverrides(*m, *owned);
    backend.setMemberRoles([m](const QString& channelId, const QString& userId) {
        Json held = Json::array();
        const std::vector<DemoRoleDef> roles = m->roles.value(channelId);
        for (const DemoMember& member : m->members.value(channelId))
            if (member.userId == userId)
                for (const QString& roleId : member.roleIds)
                    if (const DemoRoleDef* role = roleById(roles, roleId))
                        held.push_back(roleJson(*role));
        return held;
    });

    const auto server = [s](const QString& id) -> DemoServer* { return s->server(id); };
    backend.api("GET", "/channelUser/getChannelUser",
                backend.signedIn([s, m, server](const DevRequest& r, const QString&) {
                    const QString id = r.queryValue("channelId");
                    if (!server(id))
                        return fail(500, QStringLiteral("服务器不存在"));
                    followDemoUser(*s, *m, id);
                    std::vector<Json> items;
                    for (const DemoMember& member : m->members.value(id))
                        items.push_back(memberJson(member, m->roles.value(id), id));
                    return ok(withMediaUrls(r, pageOf(items, r.queryValue("currentPage").toLongLong(),
                                                      r.queryValue("pageSize").toLongLong())));
                }));
    backend.api("GET", "/channelUser/getChannelUserBySetting",
                backend.signedIn([s, m, server](const DevRequest& r, const QString&) {
                    const QString id = r.queryValue("channelId");
                    if (!server(id))
                        return fail(500, QStringLiteral("服务器不存在"));
                    followDemoUser(*s, *m, id);
                    const QString roleId = r.queryValue("channelRoleId");
                    const QString keyword = r.queryValue("keyword").trimmed();
                    std::vector<Json> items;
                    for (const DemoMember& member : m->members.value(id))
                        if ((roleId.isEmpty() || member.roleIds.contains(roleId)) &&
                            (keyword.isEmpty() || member.nickname.contains(keyword)))
                            items.push_back(settingJson(member, m->roles.value(id), id));
                    Json page = pageOf(items, r.queryValue("currentPage").toLongLong(),
                                       r.queryValue("pageSize").toLongLong());
                    Json ordered = {{"isNested", page["isNested"]},
                                    {"totalCount", page["totalCount"]},
                                    {"totalPages", page["totalPages"]},
                                    {"list", page["list"]}};
                    return ok(withMediaUrls(r, std::move(ordered)));
                }));
    backend.api(
        "POST", "/channelUser/kickChannelUser", backend.signedIn([s, m](const DevRequest& r, const QString&) {
            const Json j = r.json();
            DemoServer* target = s->server(readIdText(j, "channelId"));
            if (!target)
                return fail(500, QStringLiteral("服务器不存在"));
            if (!hasPower(*target, s->isJoined(target->id), QStringLiteral("delete_user")))
                return noPower();
            const QString who = readIdText(j, "channelUserId");
            std::vector<DemoMember>& members = m->members[target->id];
            const auto it = std::find_if(members.begin(), members.end(),
                                         [&who](const DemoMember& member) { return member.id == who; });
            if (it == members.end())
                return fail(500, QStringLiteral("成员不存在"));
            if (it->isCreate)
                return fail(500, QStringLiteral("不能移出服务器创建者"));
            members.erase(it);
            publishMemberIds(*s, *m);
            return ok();
        }));

    backend.api("GET", "/channelRole/getChannelRoles/:id",
                backend.signedIn([m, server](const DevRequest& r, const QString&) {
                    const QString id = r.params.value("id");
                    if (!server(id))
                        return fail(500, QStringLiteral("服务器不存在"));
                    Json list = Json::array();
                    for (const DemoRoleDef& role : m->roles.value(id))
                        list.push_back(roleJson(role));
                    return ok(list);
                }));
    backend.api("GET", "/channelRole/getRolePermissions/:id",
                backend.signedIn([m, server](const DevRequest& r, const QString&) {
                    const QString id = r.params.value("id");
                    if (!server(id))
                        return fail(500, QStringLiteral("服务器不存在"));
                    Json list = Json::array();
                    for (const DemoRoleDef& role : m->roles.value(id)) {
                        Json links = Json::array();
                        for (const QString& p : role.granted)
                            links.push_back(Json{{"roleId", role.id}, {"permissionsId", p}});
                        Json detail = roleJson(role);
                        detail["roleMark"] = role.mark;
                        detail["rolePermissions"] = links;
                        detail["permissionsGroup"] = catalogueJson(&role, false);
                        list.push_back(std::move(detail));
                    }
                    return ok(list);
                }));
    backend.api("POST", "/channelRole/saveRolePermissions/:id",
                backend.signedIn([s, m](const DevRequest& r, const QString&) {
                    DemoServer* target = s->server(r.params.value("id"));
                    if (!target)
                        return fail(500, QStringLiteral("服务器不存在"));
                    if (!hasPower(*target, s->isJoined(target->id), QStringLiteral("edit_role")))
                        return noPower();
                    const Json body = parseJson(r.body);
                    if (!body.is_array())
                        return fail(500, QStringLiteral("角色数据格式不正确"));
                    const std::vector<DemoRoleDef> before = m->roles.value(target->id);
                    std::vector<DemoRoleDef> roles;
                    for (const Json& j : body) {
                        QString id = readIdText(j, "id");
                        const DemoRoleDef* old = roleById(before, id);
                        if (!old)
                            id = QStringLiteral("%1-r%2").arg(target->id).arg(100 + m->nextId++);
                        DemoRoleDef role{id,
                                         readString(j, "roleName"),
                                         readString(j, "roleColor", "#DEFAULT"),
                                         readString(j, "roleColorType", "single"),
                                         old ? old->mark : QStringLiteral("custom"),
                                         {}};
                        for (const QString& p : readTextList(j, "permissionsIds").value_or(QStringList()))
                            role.granted.insert(p);
                        roles.push_back(std::move(role));
                    }
                    m->roles.insert(target->id, roles);
                    return ok();
                }));
    backend.api("POST", "/channelUserRole/updateUserRoles",
                backend.signedIn([s, m](const DevRequest& r, const QString&) {
                    const Json j = r.json();
                    DemoServer* target = s->server(readIdText(j, "channelId"));
                    if (!target)
                        return fail(500, QStringLiteral("服务器不存在"));
                    if (!hasPower(*target, s->isJoined(target->id), QStringLiteral("edit_role")))
                        return noPower();
                    const QString userId = readIdText(j, "userId");
                    for (DemoMember& member : m->members[target->id])
                        if (member.userId == userId || member.id == userId) {
                            member.roleIds = readTextList(j, "roleIds").value_or(QStringList());
                            return ok();
                        }
                    return fail(500, QStringLiteral("成员不存在"));
                }));

    registerOverrideFamily(backend, s, m, QStringLiteral("/channelSonPermissions"),
                           QStringLiteral("channelSonId"));
    registerOverrideFamily(backend, s, m, QStringLiteral("/channelSonGroupPermissions"),
                           QStringLiteral("channelSonGroupId"));
    backend.api(
        "GET", "/channelPermissionsGroup/getPermissionsByGroup",
        backend.signedIn([](const DevRequest&, const QString&) { return ok(catalogueJson(nullptr, true)); }));
}

} // namespace orvo::dev
