#include "channel_demo.h"
#include "dev_backend.h"
#include "dev_routes.h"

#include <QDateTime>
#include <QUrl>
#include <memory>

namespace orvo::dev {

namespace {

using State = std::shared_ptr<ChannelState>;

// The code as a link, a link without scheme, a bare code or a server id: the last path segment
// of what was sent.
QString codeOf(const QString& sent) {
    QString text = sent.trimmed();
    while (text.endsWith(u'/'))
        text.chop(1);
    const qsizetype slash = text.lastIndexOf(u'/');
    return slash < 0 ? text : text.mid(slash + 1);
}

DevReply noServer() {
    return fail(500, QStringLiteral("服务器不存在"));
}

// A handler for one server named by the path's ":id" or the body's "channelId"; `power`, when
// given, is required of the demo user.
using ServerHandler = std::function<DevReply(const DevRequest&, DemoServer&, bool joined)>;
DevHandler onServer(DevBackend& backend, const State& s, const char* power, ServerHandler handler) {
    return backend.signedIn([s, power, handler = std::move(handler)](const DevRequest& r, const QString&) {
        const QString id = r.params.contains("id") ? r.params.value("id") : readIdText(r.json(), "channelId");
        DemoServer* server = s->server(id);
        if (!server)
            return noServer();
        const bool joined = s->isJoined(server->id);
        if (power && !hasPower(*server, joined, QString::fromLatin1(power)))
            return noPower();
        return handler(r, *server, joined);
    });
}

// Sets one text field from the body's `key`; a null or absent value keeps it.
void take(const Json& body, const char* key, QString& field) {
    if (const std::optional<QString> v = readOptString(body, key))
        field = *v;
}

// Reorders the server's tree as `groups` lists it; every group and sub-channel must be there once.
bool applySort(DemoServer& server, const Json& groups) {
    if (!groups.is_array())
        return false;
    QHash<QString, DemoSon> sons;
    QHash<QString, QString> groupNames;
    for (const DemoGroup& g : server.groups) {
        groupNames.insert(g.id, g.name);
        for (const DemoSon& son : g.sons)
            sons.insert(son.id, son);
    }
    std::vector<DemoGroup> sorted;
    for (const Json& g : groups) {
        const QString id = readIdText(g, "id");
        if (!groupNames.contains(id) || !hasValue(g, "channelSons") || !g["channelSons"].is_array())
            return false;
        DemoGroup group{id, groupNames.take(id), {}};
        for (const Json& son : g["channelSons"]) {
            const QString sonId = readIdText(son, "id");
            if (!sons.contains(sonId))
                return false;
            group.sons.push_back(sons.take(sonId));
        }
        sorted.push_back(std::move(group));
    }
    if (!groupNames.isEmpty() || !sons.isEmpty())
        return false;
    server.groups = std::move(sorted);
    return true;
}

void registerServerRoutes(DevBackend& backend, const State& s) {
    backend.api("GET", "/channel/getChannelList",
                backend.signedIn([s](const DevRequest& r, const QString& user) {
                    Json list = Json::array();
                    if (user == DevBackend::demoUserId())
                        for (const DemoServer& server : s->servers)
                            if (s->isJoined(server.id))
                                list.push_back(serverJson(server, true));
                    return ok(withMediaUrls(r, std::move(list)));
                }));
    backend.api("GET", "/channel/getChannel/:id",
                onServer(backend, s, nullptr, [](const DevRequest& r, DemoServer& server, bool joined) {
                    return ok(withMediaUrls(r, serverJson(server, joined)));
                }));
    backend.api("GET", "/channel/getChannelPermissions/:id",
                onServer(backend, s, nullptr, [](const DevRequest&, DemoServer& server, bool joined) {
                    return ok(permissionsJson(server, joined));
                }));
    backend.api("GET", "/channel/getChannelInfo/:id",
                onServer(backend, s, nullptr, [](const DevRequest& r, DemoServer& server, bool) {
                    return ok(withMediaUrls(r, channelInfoJson(server)));
                }));

    backend.api(
        "POST", "/channel/createChannel", backend.signedIn([s](const DevRequest& r, const QString& user) {
            const Json j = r.json();
            const QString name = readString(j, "name").trimmed();
            if (name.isEmpty())
                return fail(500, QStringLiteral("请填写服务器名称"));
            DemoServer server;
            server.id = s->newId();
            server.name = name;
            server.icon = readString(j, "icon");
            server.createUser = user;
            server.createTime = QDateTime::currentDateTime().toString(Qt::ISODate);
            server.role = DemoRole::Owner;
            server.inviteCode = QStringLiteral("OV") + server.id;
            // The server's tree is the template's, with fresh ids.
            const QString templateId = readString(j, "channelTemplateId");
            for (const Json& tpl : demoTemplates()) {
                if (toQString(tpl["id"]) != templateId)
                    continue;
                for (const Json& g : tpl["channelTemplateGroups"]) {
                    DemoGroup group{s->newId(), toQString(g["name"]), {}};
                    for (const Json& t : g["channelTemplateSons"]) {
                        DemoSon son;
                        son.id = s->newId();
                        son.name = toQString(t["name"]);
                        son.type = t["type"] == "text" ? QStringLiteral("text") : QStringLiteral("voice");
                        group.sons.push_back(std::move(son));
                    }
                    server.groups.push_back(std::move(group));
                }
            }
            if (server.groups.empty())
                return fail(500, QStringLiteral("服务器模板不存在"));
            server.defaultChannel = firstSon(server);
            server.defaultWelcomeChannel = server.defaultChannel;
            s->inviteCodes.insert(server.inviteCode, server.id);
            s->joined.insert(server.id);
            s->servers.push_back(std::move(server));
            return ok();
        }));
    backend.api("POST", "/channel/updateChannel",
                onServer(backend, s, "edit_channel", [](const DevRequest& r, DemoServer& server, bool) {
                    const Json j = r.json();
                    take(j, "name", server.name);
                    take(j, "icon", server.icon);
                    take(j, "background", server.background);
                    take(j, "introduce", server.introduce);
                    take(j, "backgroundColorId", server.backgroundColorId);
                    return ok();
                }));
    backend.api("POST", "/channel/updateDefault",
                onServer(backend, s, "edit_channel", [](const DevRequest& r, DemoServer& server, bool) {
                    take(r.json(), "defaultNotice", server.defaultNotice);
                    return ok();
                }));
    auto defaultSon = [s](const char* key, QString DemoServer::*field) {
        return [s, key, field](const DevRequest& r, DemoServer& server, bool) {
            const QString sonId = readIdText(r.json(), key);
            if (!s->son(server, sonId))
                return fail(500, QStringLiteral("子频道不存在"));
            server.*field = sonId;
            return ok();
        };
    };
    backend.api("POST", "/channel/updateDefaultWelcomeChannel",
                onServer(backend, s, "edit_channel",
                         defaultSon("defaultWelcomeChannel", &DemoServer::defaultWelcomeChannel)));
    backend.api(
        "POST", "/channel/updateDefaultChannel",
        onServer(backend, s, "edit_channel", defaultSon("defaultChannel", &DemoServer::defaultChannel)));
    backend.api("POST", "/channel/updateIsPublic",
                onServer(backend, s, "edit_channel", [](const DevRequest& r, DemoServer& server, bool) {
                    server.isPublic = readBool(r.json(), "isPublic", server.isPublic);
                    return ok();
                }));
    backend.api("POST", "/channel/channelGroupSort",
                onServer(backend, s, "edit_channel", [](const DevRequest& r, DemoServer& server, bool) {
                    const Json j = r.json();
                    if (!hasValue(j, "channelGroups") || !applySort(server, j["channelGroups"]))
                        return fail(500, QStringLiteral("排序数据与服务器的频道不一致，请刷新后重试"));
                    return ok();
                }));
    backend.api("POST", "/channel/exitChannel/:id",
                onServer(backend, s, nullptr, [s](const DevRequest&, DemoServer& server, bool joined) {
                    if (!joined)
                        return fail(500, QStringLiteral("你不在这个服务器中"));
                    if (server.role == DemoRole::Owner)
                        return fail(500, QStringLiteral("服务器创建者不能退出，请先解散服务器"));
                    s->joined.remove(server.id);
                    return ok();
                }));
    backend.api("POST", "/channel/deleteChannel/:id",
                onServer(backend, s, "delete_channel", [s](const DevRequest&, DemoServer& server, bool) {
                    const QString id = server.id;
                    s->inviteCodes.remove(server.inviteCode);
                    s->joined.remove(id);
                    std::erase_if(s->servers, [&id](const DemoServer& d) { return d.id == id; });
                    return ok();
                }));
}

void registerStateRoutes(DevBackend& backend, const State& s) {
    backend.api("POST", "/channelUnread/clearChannelUnread",
                onServer(backend, s, nullptr, [](const DevRequest&, DemoServer& server, bool) {
                    for (DemoGroup& g : server.groups)
                        for (DemoSon& son : g.sons)
                            son.unread = 0;
                    return ok();
                }));
    backend.api("POST", "/channelUnread/clearChannelSonUnread",
                onServer(backend, s, nullptr, [s](const DevRequest& r, DemoServer& server, bool) {
                    DemoSon* son = s->son(server, readIdText(r.json(), "channelSonId"));
                    if (!son)
                        return fail(500, QStringLiteral("子频道不存在"));
                    son->unread = 0;
                    return ok();
                }));

    auto mute = [s](bool on) {
        return [s, on](const DevRequest& r, DemoServer& server, bool) {
            const QString sonId = readIdText(r.json(), "channelSonId");
            if (sonId.isEmpty()) {
                server.muted = on;
                return ok();
            }
            DemoSon* son = s->son(server, sonId);
            if (!son)
                return fail(500, QStringLiteral("子频道不存在"));
            son->muted = on;
            return ok();
        };
    };
    backend.api("POST", "/channelMute/setMute", onServer(backend, s, nullptr, mute(true)));
    backend.api("POST", "/channelMute/cancelMute", onServer(backend, s, nullptr, mute(false)));

    // An invitation code (as a code or in a link) or a server's id joins that server.
    backend.api("POST", "/channelInvite/joinChannel/:code",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    const QString code = codeOf(r.params.value(QStringLiteral("code")));
                    if (DemoInvite* invite = findInvite(*s, code); invite && !isUsableInvite(*invite))
                        return fail(500, QStringLiteral("邀请链接无效或已过期，请向好友索取新的邀请"));
                    QString id = s->inviteCodes.value(code.toUpper());
                    if (id.isEmpty() && s->server(code))
                        id = code;
                    DemoServer* server = id.isEmpty() ? nullptr : s->server(id);
                    if (!server)
                        return fail(500, QStringLiteral("邀请链接无效或已过期，请向好友索取新的邀请"));
                    s->joined.insert(server->id);
                    Json body = Json::object();
                    body["id"] = server->id;
                    body["channelSonId"] = openingSon(*server);
                    body["defaultChannel"] = openingSon(*server);
                    body["name"] = server->name;
                    body["icon"] = server->icon.isEmpty() ? Json(nullptr) : Json(server->icon);
                    body["isJoin"] = true;
                    return ok(withMediaUrls(r, std::move(body)));
                }));
}

} // namespace

void registerChannelRoutes(DevBackend& backend) {
    auto s = std::make_shared<ChannelState>();
    seedChannels(*s);
    seedHotServers(*s);
    seedInvites(*s);
    registerServerRoutes(backend, s);
    registerStateRoutes(backend, s);
    registerChannelTreeRoutes(backend, s);
    registerChannelChatter(backend, s);
    registerChannelMemberRoutes(backend, s);
    registerChannelMessageRoutes(backend, s);
    registerChannelHotRoutes(backend, s);
    registerChannelTemplateRoutes(backend);
    registerInviteRoutes(backend, s);
}

} // namespace orvo::dev
