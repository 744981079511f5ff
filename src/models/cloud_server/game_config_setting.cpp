#include "models/cloud_server/game_config_setting.h"

#include "models/cloud_server/config_value_text.h"
#include "models/cloud_server/game_config_json.h"

namespace orvo {

GameConfigSetting GameConfigSetting::fromJson(const Json& j) {
    requireConfigObject(j, "settings");
    GameConfigSetting s;
    s.id = readString(j, "id");
    s.desc = readString(j, "desc");
    s.icon = readOptString(j, "icon");
    s.title = readString(j, "title");
    s.component = readString(j, "component");
    if (auto it = j.find("defaultValue"); it != j.end())
        s.defaultValue = configValueText(*it);
    s.options = readOptObjectList<GameConfigOption>(j, "options");
    if (hasValue(j, "rules"))
        s.rules = GameConfigRules::fromJson(j.at("rules"));
    s.unknown =
        unknownMembers(j, {"id", "desc", "icon", "title", "component", "defaultValue", "options", "rules"});
    return s;
}

Json GameConfigSetting::toJson() const {
    Json j = Json{{"id", id}, {"desc", desc}};
    if (icon)
        j["icon"] = *icon;
    j["title"] = title;
    j["component"] = component;
    j["defaultValue"] = defaultValue;
    if (options)
        j["options"] = writeList(*options);
    if (rules)
        j["rules"] = rules->toJson();
    appendMembers(j, unknown);
    return j;
}

void GameConfigSetting::writeJson(std::string& out) const {
    out += '{';
    writeJsonKey(out, "id");
    writeJsonString(out, id);
    out += ',';
    writeJsonKey(out, "desc");
    writeJsonString(out, desc);
    if (icon) {
        out += ',';
        writeJsonKey(out, "icon");
        writeJsonString(out, *icon);
    }
    out += ',';
    writeJsonKey(out, "title");
    writeJsonString(out, title);
    out += ',';
    writeJsonKey(out, "component");
    writeJsonString(out, component);
    out += ',';
    writeJsonKey(out, "defaultValue");
    writeJsonString(out, defaultValue);
    if (options) {
        out += ',';
        writeJsonKey(out, "options");
        writeJsonList(out, *options);
    }
    if (rules) {
        out += ',';
        writeJsonKey(out, "rules");
        rules->writeJson(out);
    }
    writeJsonMembers(out, unknown);
    out += '}';
}

} // namespace orvo
