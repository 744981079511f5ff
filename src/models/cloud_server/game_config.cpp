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

void GameConfig::writeJson(std::string& out) const {
    out += '{';
    writeJsonKey(out, "configId");
    writeJsonString(out, configId);
    out += ',';
    writeJsonKey(out, "configName");
    writeJsonString(out, configName);
    out += ',';
    writeJsonKey(out, "configPath");
    writeJsonString(out, configPath);
    out += ',';
    writeJsonKey(out, "config");
    writeJsonList(out, config);
    writeJsonMembers(out, unknown);
    out += '}';
}

QByteArray GameConfig::listToJson(const QList<GameConfig>& configs) {
    std::string out;
    qsizetype chars = 0; // the UTF-16 length is a fair first guess at the text's size
    for (const GameConfig& config : configs)
        for (const GameConfigGroup& group : config.config)
            chars += 64 * (group.settings.size() + 1);
    out.reserve(size_t(chars) * 4);
    writeJsonList(out, configs);
    return QByteArray::fromStdString(out);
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
