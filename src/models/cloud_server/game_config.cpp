#include "models/cloud_server/game_config.h"

#include "models/cloud_server/game_config_json.h"

namespace orvo {

GameConfig GameConfig::fromJson(const Json& j) {
    requireConfigObject(j, "configuration");
    return GameConfig{readString(j, "configId"), readString(j, "configName"), readString(j, "configPath"),
                      readObjectList<GameConfigGroup>(j, "config"),
                      unknownMembers(j, {"configId", "configName", "configPath", "config"})};
}

Json GameConfig::toJson() const {
    Json j = Json{{"configId", configId},
                  {"configName", configName},
                  {"configPath", configPath},
                  {"config", writeList(config)}};
    appendMembers(j, unknown);
    return j;
}

QList<GameConfig> GameConfig::listFromJson(const Json& body) {
    QList<GameConfig> configs;
    if (body.is_boolean() || body.is_null())
        return configs;
    if (!body.is_array())
        throw JsonError("body",
                        std::string("the configurations should be a list but is ") + body.type_name());
    configs.reserve(static_cast<qsizetype>(body.size()));
    for (const Json& element : body)
        configs.append(fromJson(element));
    return configs;
}

} // namespace orvo
