#include "channel_demo.h"
#include "dev_backend.h"

namespace orvo::dev {

namespace {

using State = std::shared_ptr<ChannelState>;

// Where a server with the given sub-channel or group gone opens now.
QString nextSonAfterDelete(DemoServer& server) {
    const QString next = openingSon(server);
    server.defaultChannel = next;
    return next;
}

struct Located {
    DemoServer* server = nullptr;
    DemoGroup* group = nullptr;
    DemoSon* son = nullptr;
};

// The sub-channel with `sonId` in any server.
Located findSon(ChannelState& s, const QString& sonId) {
    for (DemoServer& server : s.servers) {
        DemoGroup* group = nullptr;
        if (DemoSon* son = s.son(server, sonId, &group))
            return {&server, group, son};
    }
    return {};
}

Located findGroup(ChannelState& s, const QString& groupId) {
    for (DemoServer& server : s.servers)
        if (DemoGroup* group = s.group(server, groupId))
            return {&server, group, nullptr};
    return {};
}

bool mayEdit(ChannelState& s, const DemoServer& server, const char* power) {
    return hasPower(server, s.isJoined(server.id), QString::fromLatin1(power));
}

Json sonBasics(const DemoServer& server, const DemoGroup& group, const DemoSon& son) {
    Json j = Json::object();
    j["id"] = son.id;
    j["channelId"] = server.id;
    j["groupId"] = group.id;
    j["name"] = son.name;
    j["type"] = son.type;
    j["maxNum"] = son.type == QLatin1String("voice") ? 20 : 0;
    j["description"] = son.description.isEmpty() ? Json(nullptr) : Json(son.description);
    return j;
}

DevReply missing(const QString& what) {
    return fail(500, what + QStringLiteral("不存在"));
}

} // namespace

void registerChannelTreeRoutes(DevBackend& backend, const State& state) {
    const State s = state;
    backend.api("GET", "/channelSon/getChannelSon/:channelId/:sonId",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    DemoServer* server = s->server(r.params.value("channelId"));
                    DemoGroup* group = nullptr;
                    DemoSon* son = server ? s->son(*server, r.params.value("sonId"), &group) : nullptr;
                    if (!son)
                        return missing(QStringLiteral("子频道"));
                    Json j = sonBasics(*server, *group, *son);
                    j["channelName"] = server->name;
                    j["defaultWelcomeChannel"] = server->defaultWelcomeChannel;
                    j["isExist"] = s->isJoined(server->id);
                    j["inviteId"] = server->inviteCode;
                    return ok(j);
                }));
    backend.api("GET", "/channelSon/getChannelSonList/:channelId/:type",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    DemoServer* server = s->server(r.params.value("channelId"));
                    if (!server)
                        return missing(QStringLiteral("服务器"));
                    Json list = Json::array();
                    for (const DemoGroup& g : server->groups)
                        for (const DemoSon& son : g.sons)
                            if (son.type == r.params.value("type"))
                                list.push_back(Json{{"id", son.id}, {"name", son.name}, {"type", son.type}});
                    return ok(list);
                }));
    backend.api("GET", "/channelSon/getSonAssistance/:sonId",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    const Located at = findSon(*s, r.params.value("sonId"));
                    if (!at.son)
                        return missing(QStringLiteral("子频道"));
                    return ok(sonBasics(*at.server, *at.group, *at.son));
                }));
    backend.api("POST", "/channelSon/saveSonAssistance",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    const Json j = r.json();
                    const Located at = findSon(*s, readIdText(j, "channelSonId"));
                    if (!at.son)
                        return missing(QStringLiteral("子频道"));
                    if (!mayEdit(*s, *at.server, "edit_channel"))
                        return noPower();
                    const QString name = readString(j, "name").trimmed();
                    if (name.isEmpty())
                        return fail(500, QStringLiteral("请填写频道名称"));
                    at.son->name = name;
                    at.son->description = readString(j, "description");
                    return ok();
                }));
    backend.api("POST", "/channelSon/deleteChannelSon",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    const Json j = r.json();
                    const Located at = findSon(*s, readIdText(j, "channelSonId"));
                    if (!at.son || at.server->id != readIdText(j, "channelId"))
                        return missing(QStringLiteral("子频道"));
                    if (!mayEdit(*s, *at.server, "delete_channel"))
                        return noPower();
                    const QString gone = at.son->id;
                    std::erase_if(at.group->sons, [&gone](const DemoSon& d) { return d.id == gone; });
                    const QString next = nextSonAfterDelete(*at.server);
                    return ok(next.isEmpty() ? Json(nullptr) : Json(next));
                }));

    backend.api("POST", "/channelSonGroup/createGroup",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    const Json j = r.json();
                    DemoServer* server = s->server(readIdText(j, "channelId"));
                    if (!server)
                        return missing(QStringLiteral("服务器"));
                    if (!mayEdit(*s, *server, "edit_channel"))
                        return noPower();
                    const QString name = readString(j, "name").trimmed();
                    if (name.isEmpty())
                        return fail(500, QStringLiteral("请填写分组名称"));
                    server->groups.push_back(DemoGroup{s->newId(), name, {}});
                    return ok();
                }));
    backend.api("POST", "/channelSonGroup/createChannelSon",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    const Json j = r.json();
                    DemoServer* server = s->server(readIdText(j, "channelId"));
                    DemoGroup* group = server ? s->group(*server, readIdText(j, "groupId")) : nullptr;
                    if (!group)
                        return missing(QStringLiteral("分组"));
                    if (!mayEdit(*s, *server, "edit_channel"))
                        return noPower();
                    const QString name = readString(j, "name").trimmed();
                    const QString type = readString(j, "type");
                    if (name.isEmpty())
                        return fail(500, QStringLiteral("请填写频道名称"));
                    if (type != QLatin1String("text") && type != QLatin1String("voice"))
                        return fail(500, QStringLiteral("频道类型只能是文字或语音"));
                    DemoSon son;
                    son.id = s->newId();
                    son.name = name;
                    son.type = type;
                    son.description = readString(j, "description");
                    group->sons.push_back(std::move(son));
                    return ok();
                }));
    backend.api("POST", "/channelSonGroup/deleteGroup",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    const Json j = r.json();
                    const Located at = findGroup(*s, readIdText(j, "channelSonGroupId"));
                    if (!at.group || at.server->id != readIdText(j, "channelId"))
                        return missing(QStringLiteral("分组"));
                    if (!mayEdit(*s, *at.server, "delete_channel"))
                        return noPower();
                    const QString gone = at.group->id;
                    std::erase_if(at.server->groups, [&gone](const DemoGroup& g) { return g.id == gone; });
                    const QString next = nextSonAfterDelete(*at.server);
                    return ok(next.isEmpty() ? Json(nullptr) : Json(next));
                }));
    backend.api("POST", "/channelSonGroup/saveGroupAssistance",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    const Json j = r.json();
                    const Located at = findGroup(*s, readIdText(j, "channelSonGroupId"));
                    if (!at.group)
                        return missing(QStringLiteral("分组"));
                    if (!mayEdit(*s, *at.server, "edit_channel"))
                        return noPower();
                    const QString name = readString(j, "name").trimmed();
                    if (name.isEmpty())
                        return fail(500, QStringLiteral("请填写分组名称"));
                    at.group->name = name;
                    return ok();
                }));
    backend.api("GET", "/channelSonGroup/getGroupTree/:channelId",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    DemoServer* server = s->server(r.params.value("channelId"));
                    if (!server)
                        return missing(QStringLiteral("服务器"));
                    Json groups = Json::array();
                    for (const DemoGroup& g : server->groups)
                        groups.push_back(groupJson(*server, g));
                    return ok(groups);
                }));
}

} // namespace orvo::dev
