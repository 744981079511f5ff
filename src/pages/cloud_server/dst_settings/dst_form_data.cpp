#include "pages/cloud_server/dst_settings/dst_form_data.h"

#include "models/cloud_server/game_config_json.h"

namespace orvo {

namespace {

Json settingFormData(const GameConfigSetting& setting, const QHash<QString, QString>& values) {
    Json out = Json::object();
    out["id"] = setting.id;
    out["desc"] = setting.desc;
    out["title"] = setting.title;
    out["component"] = setting.component;
    out["defaultValue"] = values.value(setting.id, setting.defaultValue);
    if (setting.icon)
        out["icon"] = *setting.icon;
    if (setting.options)
        out["options"] = writeList(*setting.options);
    if (setting.rules)
        out["rules"] = setting.rules->toJson();
    appendMembers(out, setting.unknown);
    return out;
}

} // namespace

Json dstConfigFormData(const QString& configId, const QString& configName, const QString& configPath,
                       const QList<GameConfigGroup>& groups, const QHash<QString, QString>& values,
                       const Json& unknown) {
    Json config = Json::array();
    for (const GameConfigGroup& group : groups) {
        Json settings = Json::array();
        for (const GameConfigSetting& setting : group.settings)
            settings.push_back(settingFormData(setting, values));
        Json g = Json::object();
        g["groupId"] = group.groupId;
        g["groupName"] = group.groupName;
        g["settings"] = std::move(settings);
        appendMembers(g, group.unknown);
        config.push_back(std::move(g));
    }
    Json out = Json::object();
    out["configId"] = configId;
    out["configName"] = configName;
    out["configPath"] = configPath;
    out["config"] = std::move(config);
    appendMembers(out, unknown);
    return out;
}

const GameConfig* findConfig(const QList<GameConfig>& configs, const QString& configId) {
    for (const GameConfig& config : configs)
        if (config.configId == configId)
            return &config;
    return nullptr;
}

} // namespace orvo
