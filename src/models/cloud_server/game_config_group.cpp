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

} // namespace orvo
