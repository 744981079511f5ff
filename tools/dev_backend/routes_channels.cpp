#include "dev_backend.h"
#include "dev_routes.h"

#include <QSet>
#include <QUrl>
#include <memory>

namespace orvo::dev {

namespace {

struct DemoSon {
    QString id;
    QString name;
    QString type;
    QString lastMessage;
    int unread = 0;
    bool muted = false;
};

struct DemoGroup {
    QString id;
    QString name;
    std::vector<DemoSon> sons;
};

struct DemoServer {
    QString id;
    QString name;
    QString icon; // a demo picture's "/dev/media/…" path, or empty: the client shows the first character
    std::vector<DemoGroup> groups;
    bool muted = false;
};

// The joined servers of the demo user, and the one a demo invitation code leads to.
struct ChannelState {
    std::vector<DemoServer> servers;
    QSet<QString> joined;                // server ids the demo user is in
    QHash<QString, QString> inviteCodes; // code → server id
};

DemoServer* findServer(ChannelState& s, const QString& id) {
    for (DemoServer& server : s.servers)
        if (server.id == id)
            return &server;
    return nullptr;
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

Json serverJson(const DemoServer& server) {
    Json groups = Json::array();
    for (const DemoGroup& g : server.groups) {
        Json sons = Json::array();
        for (const DemoSon& son : g.sons)
            sons.push_back(Json{{"id", son.id},
                                {"groupId", g.id},
                                {"name", son.name},
                                {"type", son.type},
                                {"rtcUsers", nullptr},
                                {"lastMessage", son.lastMessage},
                                {"unreadCount", son.unread},
                                {"isMuted", son.muted}});
        groups.push_back(
            Json{{"id", g.id}, {"channelId", server.id}, {"name", g.name}, {"channelSons", sons}});
    }
    Json j = Json::object();
    j["id"] = server.id;
    j["name"] = server.name;
    j["icon"] = server.icon.isEmpty() ? Json(nullptr) : Json(server.icon);
    j["defaultChannel"] = firstSon(server);
    j["channelGroups"] = std::move(groups);
    j["unreadCount"] = totalUnread(server);
    j["isMuted"] = server.muted;
    return j;
}

void seed(ChannelState& s) {
    s.servers.push_back(
        DemoServer{QStringLiteral("20001"),
                   QStringLiteral("周末开黑小分队"),
                   QStringLiteral("/dev/media/server-icon/20001.png"),
                   {DemoGroup{QStringLiteral("21001"),
                              QStringLiteral("文字频道"),
                              {DemoSon{QStringLiteral("22001"), QStringLiteral("大厅"),
                                       QStringLiteral("text"), QStringLiteral("今晚八点老地方集合"), 5},
                               DemoSon{QStringLiteral("22002"), QStringLiteral("组队招募"),
                                       QStringLiteral("text"), QStringLiteral("缺一个辅助，来人！"), 7}}},
                    DemoGroup{QStringLiteral("21002"),
                              QStringLiteral("语音频道"),
                              {DemoSon{QStringLiteral("22003"), QStringLiteral("开黑语音"),
                                       QStringLiteral("voice"), QString(), 0}}}}});
    s.servers.push_back(DemoServer{
        QStringLiteral("20002"),
        QStringLiteral("饥荒生存研究所"),
        QString(),
        {DemoGroup{QStringLiteral("21003"),
                   QStringLiteral("综合讨论"),
                   {DemoSon{QStringLiteral("22004"), QStringLiteral("闲聊"), QStringLiteral("text"),
                            QStringLiteral("新版本的洞穴地图有人试过吗"), 12}}}},
        true});
    s.servers.push_back(
        DemoServer{QStringLiteral("20003"),
                   QStringLiteral("像素农场同好会"),
                   QStringLiteral("/dev/media/server-icon/20003.png"),
                   {DemoGroup{QStringLiteral("21004"),
                              QStringLiteral("欢迎"),
                              {DemoSon{QStringLiteral("22005"), QStringLiteral("新人报到"),
                                       QStringLiteral("text"), QStringLiteral("欢迎新朋友！"), 0}}}}});
    s.joined = {QStringLiteral("20001"), QStringLiteral("20002")};
    s.inviteCodes.insert(QStringLiteral("OVDEMO"), QStringLiteral("20003"));
}

// The code as a link, a link without scheme, a bare code or a server id: the last path segment
// of what was sent.
QString codeOf(const QString& sent) {
    QString text = sent.trimmed();
    while (text.endsWith(u'/'))
        text.chop(1);
    const qsizetype slash = text.lastIndexOf(u'/');
    return slash < 0 ? text : text.mid(slash + 1);
}

} // namespace

void registerChannelRoutes(DevBackend& backend) {
    auto s = std::make_shared<ChannelState>();
    seed(*s);

    backend.api("GET", "/channel/getChannelList",
                backend.signedIn([s](const DevRequest& r, const QString& user) {
                    Json list = Json::array();
                    if (user == DevBackend::demoUserId())
                        for (const DemoServer& server : s->servers)
                            if (s->joined.contains(server.id))
                                list.push_back(serverJson(server));
                    return ok(withMediaUrls(r, std::move(list)));
                }));

    backend.api("POST", "/channelUnread/clearChannelUnread",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    DemoServer* server = findServer(*s, readString(r.json(), "channelId"));
                    if (!server)
                        return fail(500, QStringLiteral("服务器不存在"));
                    for (DemoGroup& g : server->groups)
                        for (DemoSon& son : g.sons)
                            son.unread = 0;
                    return ok();
                }));

    auto mute = [s](bool on) {
        return [s, on](const DevRequest& r, const QString&) {
            const Json j = r.json();
            DemoServer* server = findServer(*s, readString(j, "channelId"));
            if (!server)
                return fail(500, QStringLiteral("服务器不存在"));
            const QString sonId = readString(j, "channelSonId");
            if (sonId.isEmpty()) {
                server->muted = on;
                return ok();
            }
            for (DemoGroup& g : server->groups)
                for (DemoSon& son : g.sons)
                    if (son.id == sonId) {
                        son.muted = on;
                        return ok();
                    }
            return fail(500, QStringLiteral("子频道不存在"));
        };
    };
    backend.api("POST", "/channelMute/setMute", backend.signedIn(mute(true)));
    backend.api("POST", "/channelMute/cancelMute", backend.signedIn(mute(false)));

    // "OVDEMO" (as a code or in a link) or a server's id joins that server.
    backend.api("POST", "/channelInvite/joinChannel/:code",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    const QString code = codeOf(r.params.value(QStringLiteral("code")));
                    QString id = s->inviteCodes.value(code.toUpper());
                    if (id.isEmpty() && findServer(*s, code))
                        id = code;
                    DemoServer* server = id.isEmpty() ? nullptr : findServer(*s, id);
                    if (!server)
                        return fail(500, QStringLiteral("邀请链接无效或已过期，请向好友索取新的邀请"));
                    s->joined.insert(server->id);
                    Json body = Json::object();
                    body["id"] = server->id;
                    body["channelSonId"] = firstSon(*server);
                    body["defaultChannel"] = firstSon(*server);
                    body["name"] = server->name;
                    body["icon"] = server->icon.isEmpty() ? Json(nullptr) : Json(server->icon);
                    body["isJoin"] = true;
                    return ok(withMediaUrls(r, std::move(body)));
                }));
}

} // namespace orvo::dev
