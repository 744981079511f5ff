#include "models/channel/channel.h"

namespace orvo {

namespace {

void requireRecord(const Json& j, const char* what) {
    if (!j.is_object())
        throw JsonError(what, "the record should be an object but is " + std::string(j.type_name()));
}

} // namespace

ChannelSon ChannelSon::fromJson(const Json& j) {
    requireRecord(j, "channelSon");
    ChannelSon s;
    s.id = readIdText(j, "id");
    s.groupId = readIdText(j, "groupId");
    s.name = requireString(j, "name");
    s.type = requireString(j, "type");
    s.rtcUsers = readTextList(j, "rtcUsers");
    s.lastMessage = readOptString(j, "lastMessage");
    s.unreadCount = readTruncatedInt(j, "unreadCount");
    s.isMuted = readOptBool(j, "isMuted");
    return s;
}

Json ChannelSon::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["groupId"] = groupId;
    j["name"] = name;
    j["type"] = type;
    j["rtcUsers"] = jsonOrNull(rtcUsers);
    j["lastMessage"] = jsonOrNull(lastMessage);
    j["unreadCount"] = jsonOrNull(unreadCount);
    j["isMuted"] = jsonOrNull(isMuted);
    return j;
}

ChannelGroup ChannelGroup::fromJson(const Json& j) {
    requireRecord(j, "channelGroup");
    ChannelGroup g;
    g.id = readIdText(j, "id");
    g.channelId = readIdText(j, "channelId");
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
    requireRecord(j, "channel");
    Channel c;
    c.id = readIdText(j, "id");
    c.createUser = readOptString(j, "createUser");
    c.name = readOptString(j, "name");
    c.icon = readOptString(j, "icon");
    c.background = readOptString(j, "background");
    c.level = readTruncatedInt(j, "level");
    c.helpNum = readTruncatedInt(j, "helpNum");
    c.isShowLevel = readOptBool(j, "isShowLevel");
    c.defaultChannel = readOptString(j, "defaultChannel");
    c.defaultWelcomeChannel = readOptString(j, "defaultWelcomeChannel");
    if (hasValue(j, "channelGroups")) {
        QList<ChannelGroup> list;
        for (const Json& g : requireArray(j, "channelGroups"))
            list.append(ChannelGroup::fromJson(g));
        c.channelGroups = std::move(list);
    }
    c.isExist = readOptBool(j, "isExist");
    c.unreadCount = readTruncatedInt(j, "unreadCount");
    c.isMuted = readOptBool(j, "isMuted");
    return c;
}

Json Channel::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["createUser"] = jsonOrNull(createUser);
    j["name"] = jsonOrNull(name);
    j["icon"] = jsonOrNull(icon);
    j["background"] = jsonOrNull(background);
    j["level"] = jsonOrNull(level);
    j["helpNum"] = jsonOrNull(helpNum);
    j["isShowLevel"] = jsonOrNull(isShowLevel);
    j["defaultChannel"] = jsonOrNull(defaultChannel);
    j["defaultWelcomeChannel"] = jsonOrNull(defaultWelcomeChannel);
    if (channelGroups) {
        Json groups = Json::array();
        for (const ChannelGroup& g : *channelGroups)
            groups.push_back(g.toJson());
        j["channelGroups"] = std::move(groups);
    } else {
        j["channelGroups"] = nullptr;
    }
    j["isExist"] = jsonOrNull(isExist);
    j["unreadCount"] = jsonOrNull(unreadCount);
    j["isMuted"] = jsonOrNull(isMuted);
    return j;
}

} // namespace orvo
