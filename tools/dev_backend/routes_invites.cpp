// Invitation codes of the demo servers: what lies behind a code, a server's code for a
// sub-channel, the code list with voiding, who accepted a code, and sending an invitation to a
// friend.
#include "channel_demo.h"
#include "dev_backend.h"

#include <QDateTime>
#include <QUrl>
#include <algorithm>

namespace orvo::dev {

namespace {

QString isoIn(qint64 seconds) {
    return QDateTime::currentDateTime().addSecs(seconds).toString(Qt::ISODate);
}

struct Inviter {
    const char* id;
    const char* nickname;
    const char* tag;
};
// Who made the seeded codes: the demo user for his own server, else a community member.
const Inviter kInviters[] = {{"10001", "欧沃小队长", "1001"}, {"10003", "晚风", "0715"},
                             {"10005", "橘子汽水", "5201"},   {"10002", "星辰大海", "2048"},
                             {"10004", "像素猎人", "3306"},   {"10006", "北城以北", "8848"}};

const Inviter& inviterOf(const QString& userId) {
    for (const Inviter& i : kInviters)
        if (userId == QLatin1String(i.id))
            return i;
    return kInviters[0];
}

QString avatarOf(const QString& userId) {
    return QStringLiteral("/dev/media/avatar/%1.png").arg(userId);
}

Json inviteJson(const DemoServer& server, const DemoInvite& invite) {
    const Inviter& who = inviterOf(invite.userId);
    const DemoSon* son = nullptr;
    for (const DemoGroup& g : server.groups)
        for (const DemoSon& s : g.sons)
            if (s.id == invite.channelSonId)
                son = &s;
    return Json{{"id", invite.id},
                {"channelId", server.id},
                {"code", invite.code},
                {"expireTime", invite.expireTime},
                {"acceptNum", int(invite.records.size())},
                {"disabled", invite.disabled},
                {"createTime", invite.createTime},
                {"userId", invite.userId},
                {"nickname", who.nickname},
                {"nicknameCode", QString::fromUtf8(who.nickname) + "#" + who.tag},
                {"headPortrait", avatarOf(invite.userId)},
                {"channelSonName", son ? Json(son->name) : Json(nullptr)},
                {"channelSonType", son ? Json(son->type) : Json(nullptr)}};
}

bool isUsable(const DemoInvite& invite) {
    const QDateTime expiry = QDateTime::fromString(invite.expireTime, Qt::ISODate);
    return !invite.disabled && (!expiry.isValid() || expiry > QDateTime::currentDateTime());
}

// The invitees of the owned server's codes: some left the server, some were never active.
void seedRecords(DemoInvite& invite, int count, int salt) {
    for (int i = 0; i < count; ++i) {
        DemoInviteRecord rec{QStringLiteral("rec-%1-%2").arg(invite.id).arg(i),
                             QString::number(10002 + (i + salt) % 5), isoIn(-3600 * (5 + 17 * i + salt)),
                             (i + salt) % 4 != 1};
        if ((i + salt) % 3 != 2)
            rec.activeTime = isoIn(-60 * (3 + 97 * i + 13 * salt));
        invite.records.push_back(std::move(rec));
    }
}

// Onlines and members the demo shows for a server.
int membersOf(const DemoServer& server) {
    return 40 + server.id.right(1).toInt() * 37;
}

} // namespace

void seedInvites(ChannelState& s) {
    int next = 1;
    auto add = [&](DemoServer& server, QString code, qint64 expiresIn, bool disabled, QString userId,
                   int accepted) {
        DemoInvite invite;
        invite.id = QStringLiteral("inv-%1").arg(next++);
        invite.code = std::move(code);
        invite.channelSonId = openingSon(server);
        invite.expireTime = isoIn(expiresIn);
        invite.createTime = isoIn(-3 * 86400);
        invite.disabled = disabled;
        invite.userId = std::move(userId);
        for (int i = 0; i < accepted; ++i)
            invite.records.push_back(DemoInviteRecord{QStringLiteral("rec-%1-%2").arg(invite.id).arg(i),
                                                      QString::number(10002 + i), isoIn(-86400 * (i + 1)),
                                                      i % 2 == 0});
        server.invites.push_back(std::move(invite));
    };
    for (DemoServer& server : s.servers)
        add(server, server.inviteCode, 7 * 86400, false, server.createUser == "10001" ? "10001" : "10003", 2);
    if (DemoServer* weekend = s.server(QStringLiteral("20001"))) {
        add(*weekend, QStringLiteral("OVOLD1"), -86400, false, QStringLiteral("10001"), 1);
        add(*weekend, QStringLiteral("OVOFF1"), 5 * 86400, true, QStringLiteral("10001"), 0);
        // Codes for every sub-channel by several members: expired, running out within minutes,
        // hours or days ahead, some voided; their invitees left or stayed.
        const QStringList sons{"22001", "22003", "22002", "22007", "22008", "22009"};
        const qint64 expiries[] = {-7200, 90, 600, 3 * 3600 + 125, 86400, 2 * 86400 + 3661, 6 * 86400, -300};
        for (int i = 0; i < 28; ++i) {
            const char* creator = kInviters[i % std::size(kInviters)].id;
            add(*weekend, QStringLiteral("OV") + QString::number(50000 + i * 1297, 36).toUpper(),
                expiries[i % std::size(expiries)] + i * 11, i % 7 == 3, QString::fromLatin1(creator), 0);
            DemoInvite& added = weekend->invites.back();
            added.channelSonId = sons[i % sons.size()];
            added.createTime = isoIn(-3600 * (2 + 9 * i));
            seedRecords(added, (i * 5) % 26, i);
        }
    }
    for (DemoServer& server : s.servers)
        for (const DemoInvite& invite : server.invites)
            s.inviteCodes.insert(invite.code, server.id);
}

DemoInvite* findInvite(ChannelState& s, const QString& code, DemoServer** holder) {
    for (DemoServer& server : s.servers)
        for (DemoInvite& invite : server.invites)
            if (invite.code.compare(code, Qt::CaseInsensitive) == 0) {
                if (holder)
                    *holder = &server;
                return &invite;
            }
    return nullptr;
}

bool isUsableInvite(const DemoInvite& invite) {
    return isUsable(invite);
}

void registerInviteRoutes(DevBackend& backend, const std::shared_ptr<ChannelState>& s) {
    backend.api("GET", "/channelInvite/getInviteInfo/:code", [s](const DevRequest& r) {
        DemoServer* server = nullptr;
        DemoInvite* invite = findInvite(*s, r.params.value(QStringLiteral("code")), &server);
        if (!invite || !isUsable(*invite))
            return fail(500, QStringLiteral("邀请链接无效或已过期"));
        const Inviter& who = inviterOf(invite->userId);
        Json body{{"id", invite->id},
                  {"channelId", server->id},
                  {"channelSonId", invite->channelSonId},
                  {"code", invite->code},
                  {"userId", invite->userId},
                  {"nickname", who.nickname},
                  {"headPortrait", avatarOf(invite->userId)},
                  {"channelName", server->name},
                  {"channelIcon", server->icon},
                  {"channelOnlineNum", membersOf(*server) / 4},
                  {"channelNum", membersOf(*server)}};
        return ok(withMediaUrls(r, std::move(body)));
    });

    // The demo user's usable code for the server, else a new one; the sub-channel may be empty
    // (the path then ends in "/").
    const DevHandler inviteCode = backend.signedIn([s](const DevRequest& r, const QString& userId) {
        DemoServer* server = s->server(r.params.value(QStringLiteral("cid")));
        if (!server || !s->isJoined(server->id))
            return fail(500, QStringLiteral("服务器不存在"));
        for (const DemoInvite& invite : server->invites)
            if (invite.userId == userId && isUsable(invite))
                return ok(Json{{"inviteCode", invite.code}, {"expireTime", invite.expireTime}});
        DemoInvite fresh;
        fresh.id = QStringLiteral("inv-%1").arg(s->newId());
        fresh.code = QStringLiteral("OV") + fresh.id.right(4);
        fresh.channelSonId = r.params.value(QStringLiteral("sid"));
        fresh.expireTime = isoIn(7 * 86400);
        fresh.createTime = isoIn(0);
        fresh.userId = userId;
        server->invites.push_back(fresh);
        s->inviteCodes.insert(fresh.code, server->id);
        return ok(Json{{"inviteCode", fresh.code}, {"expireTime", fresh.expireTime}});
    });
    backend.api("GET", "/channelInvite/getInviteCode/:cid/:sid", inviteCode);
    backend.api("GET", "/channelInvite/getInviteCode/:cid/", inviteCode);

    backend.api("GET", "/channelInvite/getInviteList",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    DemoServer* server = s->server(r.queryValue(QStringLiteral("channelId")));
                    if (!server)
                        return fail(500, QStringLiteral("服务器不存在"));
                    const QString status = r.queryValue(QStringLiteral("status"));
                    const QString keyword = r.queryValue(QStringLiteral("keyword")).trimmed();
                    std::vector<Json> list;
                    for (const DemoInvite& invite : server->invites) {
                        if (status == QLatin1String("normal") && !isUsable(invite))
                            continue;
                        if (status == QLatin1String("disabled") && !invite.disabled)
                            continue;
                        // The keyword finds a code or its creator.
                        if (!keyword.isEmpty() && !invite.code.contains(keyword, Qt::CaseInsensitive) &&
                            !QString::fromUtf8(inviterOf(invite.userId).nickname).contains(keyword))
                            continue;
                        list.push_back(inviteJson(*server, invite));
                    }
                    return ok(withMediaUrls(r, pageOf(list, r.queryValue("currentPage").toLongLong(),
                                                      r.queryValue("pageSize").toLongLong())));
                }));

    backend.api("POST", "/channelInvite/disableInviteCode",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    DemoServer* server = s->server(readIdText(r.json(), "channelId"));
                    const QString id = readIdText(r.json(), "inviteId");
                    if (server)
                        for (DemoInvite& invite : server->invites)
                            if (invite.id == id) {
                                invite.disabled = true;
                                return ok();
                            }
                    return fail(500, QStringLiteral("邀请不存在"));
                }));

    // The friend's conversation gets a "channel_invite" message from the sender, with the
    // sender's usable code for the server.
    backend.api("POST", "/channelInvite/sendInvite",
                backend.signedIn([s, &backend](const DevRequest& r, const QString& userId) {
                    DemoServer* server = s->server(readIdText(r.json(), "channelId"));
                    if (!server || !s->isJoined(server->id))
                        return fail(500, QStringLiteral("服务器不存在"));
                    const QString sessionId = readIdText(r.json(), "sessionId");
                    if (sessionId.isEmpty())
                        return fail(500, QStringLiteral("会话不存在"));
                    const DemoInvite* code = nullptr;
                    for (const DemoInvite& invite : server->invites)
                        if (invite.userId == userId && isUsable(invite))
                            code = &invite;
                    const Json content{{"channelIcon", server->icon},
                                       {"channelName", server->name},
                                       {"channelUserNum", membersOf(*server)},
                                       {"isJoin", false},
                                       {"inviteCode", code ? code->code : server->inviteCode},
                                       {"expireTime", code ? Json(code->expireTime) : Json(nullptr)}};
                    if (!backend.writeMessage(sessionId, userId, QStringLiteral("channel_invite"),
                                              dumpJsonText(withMediaUrls(r, content))))
                        return fail(500, QStringLiteral("会话不存在"));
                    return ok();
                }));

    backend.api("GET", "/channelInviteRecord/getInviteRecordList",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    DemoServer* server = s->server(r.queryValue(QStringLiteral("channelId")));
                    const QString id = r.queryValue(QStringLiteral("channelInviteId"));
                    std::vector<Json> list;
                    if (server)
                        for (const DemoInvite& invite : server->invites)
                            if (invite.id == id)
                                for (const DemoInviteRecord& rec : invite.records) {
                                    const Inviter& who = inviterOf(rec.userId);
                                    list.push_back(Json{
                                        {"id", rec.id},
                                        {"userId", rec.userId},
                                        {"nickname", who.nickname},
                                        {"nicknameCode", QString::fromUtf8(who.nickname) + "#" + who.tag},
                                        {"headPortrait", avatarOf(rec.userId)},
                                        {"activeTime",
                                         rec.activeTime.isEmpty() ? Json(nullptr) : Json(rec.activeTime)},
                                        {"joinTime", rec.joinTime},
                                        {"isInChannel", rec.isInChannel ? 1 : 0},
                                        {"isOnline", rec.isInChannel && !rec.activeTime.isEmpty() &&
                                                         rec.userId.back() != u'4'}});
                                }
                    return ok(withMediaUrls(r, pageOf(list, r.queryValue("currentPage").toLongLong(),
                                                      r.queryValue("pageSize").toLongLong())));
                }));
}

} // namespace orvo::dev
