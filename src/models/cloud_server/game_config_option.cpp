#include "models/cloud_server/game_config_option.h"

#include "models/cloud_server/game_config_json.h"

namespace orvo {

GameConfigOption GameConfigOption::fromJson(const Json& j) {
    requireConfigObject(j, "options");
    return GameConfigOption{readString(j, "value"), readString(j, "key"),
                            unknownMembers(j, {"value", "key"})};
}

Json GameConfigOption::toJson() const {
    Json j = Json{{"value", value}, {"key", key}};
    appendMembers(j, unknown);
    return j;
}

void GameConfigOption::writeJson(std::string& out) const {
    out += '{';
    writeJsonKey(out, "value");
    writeJsonString(out, value);
    out += ',';
    writeJsonKey(out, "key");
    writeJsonString(out, key);
    writeJsonMembers(out, unknown);
    out += '}';
}

} // namespace orvo
