#include "models/channel/channel.h"

#include <cmath>

namespace orvo {

namespace {

const Json* valueOf(const Json& j, const char* key) {
    if (!j.is_object())
        throw JsonError(key, "the record should be an object but is " + std::string(j.type_name()));
    auto it = j.find(key);
    return it == j.end() || it->is_null() ? nullptr : &*it;
}

// Identifiers: a text as it is, a number as its decimal text, missing or null as the empty text.
QString idFrom(const Json& j, const char* key) {
    const Json* v = valueOf(j, key);
    if (!v)
        return {};
    if (v->is_string())
        return QString::fromStdString(v->get_ref<const std::string&>());
    return QString::fromStdString(v->dump());
}

// Counts arrive as whole or fractional numbers; the integer part is kept.
std::optional<qint64> truncatedInt(const Json& j, const char* key) {
    const Json* v = valueOf(j, key);
    if (!v)
        return std::nullopt;
    if (v->is_number_integer())
        return v->get<qint64>();
    if (v->is_number_float() && std::isfinite(v->get<double>()))
        return static_cast<qint64>(std::trunc(v->get<double>()));
    throw JsonError(key, "should be a number but is " + std::string(v->type_name()));
}

std::optional<QStringList> rtcUsersFrom(const Json& j) {
    const Json* v = valueOf(j, "rtcUsers");
    if (!v || !v->is_array())
        return std::nullopt;
    QStringList users;
    for (const Json& e : *v) {
        if (e.is_string())
            users.append(QString::fromStdString(e.get_ref<const std::string&>()));
        else if (e.is_null())
            users.append(QString());
        else
            users.append(QString::fromStdString(e.dump()));
    }
    return users;
}

template <class T> Json optional(const std::optional<T>& v) {
    return v ? Json(*v) : Json(nullptr);
}

} // namespace

ChannelSon ChannelSon::fromJson(const Json& j) {
    ChannelSon s;
    s.id = idFrom(j, "id");
    s.groupId = idFrom(j, "groupId");
    s.name = requireString(j, "name");
    s.type = requireString(j, "type");
    s.rtcUsers = rtcUsersFrom(j);
    s.lastMessage = readOptString(j, "lastMessage");
    s.unreadCount = truncatedInt(j, "unreadCount");
    s.isMuted = readOptBool(j, "isMuted");
    return s;
}

Json ChannelSon::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["groupId"] = groupId;
    j["name"] = name;
    j["type"] = type;
    if (rtcUsers) {
        Json users = Json::array();
        for (const QString& u : *rtcUsers)
            users.push_back(u);
        j["rtcUsers"] = std::move(users);
    } else {
        j["rtcUsers"] = nullptr;
    }
    j["lastMessage"] = optional(lastMessage);
    j["unreadCount"] = optional(unreadCount);
    j["isMuted"] = optional(isMuted);
    return j;
}

ChannelGroup ChannelGroup::fromJson(const Json& j) {
    ChannelGroup g;
    g.id = idFrom(j, "id");
    g.channelId = idFrom(j, "channelId");
    g.name = requireString(j, "name");
    for (const Json& son : requireArray(j, "channelSons"))
        g.channelSons.append(ChannelSon::fromJson(son));
    return g;
}

Json ChannelGroup::toJson() const {
    Json sons = Json::array();
    for (const ChannelSon& s : channelSons)
        sons.push_back(s.toJson());
    Json j = Json::object();
    j["id"] = id;
    j["channelId"] = channelId;
    j["name"] = name;
    j["channelSons"] = std::move(sons);
    return j;
}

Channel Channel::fromJson(const Json& j) {
    Channel c;
    c.id = idFrom(j, "id");
    c.name = readOptString(j, "name");
    c.icon = readOptString(j, "icon");
    c.defaultChannel = readOptString(j, "defaultChannel");
    if (const Json* groups = valueOf(j, "channelGroups")) {
        if (!groups->is_array())
            throw JsonError("channelGroups", "should be a list but is " + std::string(groups->type_name()));
        QList<ChannelGroup> list;
        for (const Json& g : *groups)
            list.append(ChannelGroup::fromJson(g));
        c.channelGroups = std::move(list);
    }
    c.unreadCount = truncatedInt(j, "unreadCount");
    c.isMuted = readOptBool(j, "isMuted");
    return c;
}

Json Channel::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["name"] = optional(name);
    j["icon"] = optional(icon);
    j["defaultChannel"] = optional(defaultChannel);
    if (channelGroups) {
        Json groups = Json::array();
        for (const ChannelGroup& g : *channelGroups)
            groups.push_back(g.toJson());
        j["channelGroups"] = std::move(groups);
    } else {
        j["channelGroups"] = nullptr;
    }
    j["unreadCount"] = optional(unreadCount);
    j["isMuted"] = optional(isMuted);
    return j;
}

} // namespace orvo
