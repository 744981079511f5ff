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

} // namespace orvo
