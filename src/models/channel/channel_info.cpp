#include "models/channel/channel_info.h"

#include "foundation/iso_time.h"

namespace orvo {

namespace {

std::optional<QStringList> textsFrom(const Json& j, const char* key) {
    if (!hasValue(j, key))
        return std::nullopt;
    QStringList texts;
    for (const Json& element : requireArray(j, key)) {
        if (!element.is_string())
            throw JsonError(key, std::string("should hold texts only but holds ") + element.type_name());
        texts.append(toQString(element));
    }
    return texts;
}

std::optional<QList<Json>> rawList(const Json& j, const char* key) {
    if (!hasValue(j, key))
        return std::nullopt;
    const Json& list = requireArray(j, key);
    return QList<Json>(list.begin(), list.end());
}

} // namespace

ChannelInfo ChannelInfo::fromJson(const Json& j, const QDateTime& now) {
    if (!j.is_object())
        throw JsonError("channelInfo", "the record should be an object but is " + std::string(j.type_name()));
    ChannelInfo c;
    c.name = requireString(j, "name");
    c.icon = readOptString(j, "icon");
    c.inviteId = readOptString(j, "inviteId");
    c.iconPreview = readOptString(j, "iconPreview");
    c.background = readOptString(j, "background");
    c.backgroundPreview = readOptString(j, "backgroundPreview");
    c.introduce = readOptString(j, "introduce");
    c.backgroundColorId = readOptString(j, "backgroundColorId");
    c.backgroundColor = textsFrom(j, "backgroundColor");
    c.backgroundFontColor = readOptString(j, "backgroundFontColor");
    c.isPublic = requireBool(j, "isPublic");
    c.defaultChannel = readIdText(j, "defaultChannel");
    c.defaultWelcomeChannel = readIdText(j, "defaultWelcomeChannel");
    c.defaultNotice = readOptString(j, "defaultNotice");
    c.channelBadges = rawList(j, "channelBadges");
    c.level = readTruncatedInt(j, "level");
    for (const Json& preset : requireArray(j, "colorPresets"))
        c.colorPresets.append(ColorPreset::fromJson(preset));
    c.createTime = hasValue(j, "createTime") ? requireIsoDateTime(j, "createTime") : now;
    return c;
}

Json ChannelInfo::toJson() const {
    Json j = Json::object();
    j["name"] = name;
    j["icon"] = jsonOrNull(icon);
    j["inviteId"] = jsonOrNull(inviteId);
    j["iconPreview"] = jsonOrNull(iconPreview);
    j["background"] = jsonOrNull(background);
    j["backgroundPreview"] = jsonOrNull(backgroundPreview);
    j["introduce"] = jsonOrNull(introduce);
    j["backgroundColorId"] = jsonOrNull(backgroundColorId);
    j["backgroundColor"] = jsonOrNull(backgroundColor);
    j["backgroundFontColor"] = jsonOrNull(backgroundFontColor);
    j["isPublic"] = isPublic;
    j["defaultChannel"] = defaultChannel;
    j["defaultWelcomeChannel"] = defaultWelcomeChannel;
    j["defaultNotice"] = jsonOrNull(defaultNotice);
    j["channelBadges"] =
        channelBadges ? Json(Json::array_t(channelBadges->begin(), channelBadges->end())) : Json(nullptr);
    j["level"] = jsonOrNull(level);
    Json presets = Json::array();
    for (const ColorPreset& p : colorPresets)
        presets.push_back(p.toJson());
    j["colorPresets"] = std::move(presets);
    j["createTime"] = formatIsoDateTime(createTime);
    return j;
}

QList<ChannelBadge> ChannelInfo::badges() const {
    QList<ChannelBadge> out;
    for (const Json& badge : channelBadges.value_or(QList<Json>()))
        out.append(ChannelBadge::fromJson(badge));
    return out;
}

} // namespace orvo
