#include "models/cloud_server/game_config_group.h"

#include "models/cloud_server/game_config_json.h"

namespace orvo {

GameConfigGroup GameConfigGroup::fromJson(const Json& j) {
    requireConfigObject(j, "config");
    return GameConfigGroup{readString(j, "groupId"), readString(j, "groupName"),
                           readObjectList<GameConfigSetting>(j, "settings"),
                           unknownMembers(j, {"groupId", "groupName", "settings"})};
}

Json GameConfigGroup::toJson() const {
    Json j = Json{{"groupId", groupId}, {"groupName", groupName}, {"settings", writeList(settings)}};
    appendMembers(j, unknown);
    return j;
}

void GameConfigGroup::writeJson(std::string& out) const {
    out += '{';
    writeJsonKey(out, "groupId");
    writeJsonString(out, groupId);
    out += ',';
    writeJsonKey(out, "groupName");
    writeJsonString(out, groupName);
    out += ',';
    writeJsonKey(out, "settings");
    writeJsonList(out, settings);
    writeJsonMembers(out, unknown);
    out += '}';
}

} // namespace orvo
