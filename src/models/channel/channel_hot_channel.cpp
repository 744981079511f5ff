#include "models/channel/channel_hot_channel.h"

#include "models/channel/color_preset.h"

namespace orvo {

namespace {

std::optional<QStringList> backgroundColorOf(const Json& j) {
    const auto it = j.find("backgroundColor");
    if (it == j.end() || !(it->is_array() || it->is_string()))
        return std::nullopt;
    return colorTextsOf(j, "backgroundColor");
}

std::optional<QString> optionalId(const Json& j, const char* key) {
    if (!hasValue(j, key))
        return std::nullopt;
    return readIdText(j, key);
}

} // namespace

ChannelHotChannel ChannelHotChannel::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("channelHot", "the record should be an object but is " + std::string(j.type_name()));
    ChannelHotChannel c;
    c.channelId = readIdText(j, "channelId");
    if (!hasValue(j, "channelId"))
        throw JsonError("channelId", "is required");
    c.name = requireString(j, "name");
    c.icon = readOptString(j, "icon");
    c.background = readOptString(j, "background");
    c.level = readTruncatedInt(j, "level");
    c.defaultChannel = optionalId(j, "defaultChannel");
    c.backgroundColor = backgroundColorOf(j);
    c.backgroundFontColor = readOptString(j, "backgroundFontColor");
    c.inviteId = readOptString(j, "inviteId");
    c.tag = readOptString(j, "tag");
    c.introduce = readOptString(j, "introduce");
    if (hasValue(j, "channelBadges")) {
        QList<ChannelBadge> badges;
        for (const Json& badge : requireArray(j, "channelBadges")) {
            if (!badge.is_object())
                throw JsonError("channelBadges", "should hold objects only");
            badges.append(ChannelBadge::fromJson(badge));
        }
        c.channelBadges = std::move(badges);
    }
    c.channelUserNum = readTruncatedInt(j, "channelUserNum");
    c.channelOnlineUserNum = readTruncatedInt(j, "channelOnlineUserNum");
    return c;
}

Json ChannelHotChannel::toJson() const {
    Json j = Json::object();
    j["channelId"] = channelId;
    j["name"] = name;
    j["icon"] = jsonOrNull(icon);
    j["background"] = jsonOrNull(background);
    j["level"] = jsonOrNull(level);
    j["defaultChannel"] = jsonOrNull(defaultChannel);
    j["backgroundColor"] = jsonOrNull(backgroundColor);
    j["backgroundFontColor"] = jsonOrNull(backgroundFontColor);
    j["inviteId"] = jsonOrNull(inviteId);
    j["tag"] = jsonOrNull(tag);
    j["introduce"] = jsonOrNull(introduce);
    if (channelBadges) {
        Json badges = Json::array();
        for (const ChannelBadge& b : *channelBadges)
            badges.push_back(b.toJson());
        j["channelBadges"] = std::move(badges);
    } else {
        j["channelBadges"] = nullptr;
    }
    j["channelUserNum"] = jsonOrNull(channelUserNum);
    j["channelOnlineUserNum"] = jsonOrNull(channelOnlineUserNum);
    return j;
}

} // namespace orvo
