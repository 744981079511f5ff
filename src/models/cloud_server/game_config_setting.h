#pragma once

#include "foundation/json.h"
#include "models/cloud_server/game_config_option.h"
#include "models/cloud_server/game_config_rules.h"

#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// One setting of a configuration file, with the kind of control that edits it.
struct GameConfigSetting {
    QString id; // the key under which pages keep the edited value
    QString desc;
    std::optional<QString> icon;
    QString title;
    QString component;    // "switch", "input", "select", "select_box"; others are carried along
    QString defaultValue; // the current value, always as text
    std::optional<QList<GameConfigOption>> options; // absent and empty differ
    std::optional<GameConfigRules> rules;
    Json unknown = Json::object();

    static GameConfigSetting fromJson(const Json& j);
    Json toJson() const;                    // "defaultValue" always a JSON string
    void writeJson(std::string& out) const; // appends what dumping toJson() gives
    bool operator==(const GameConfigSetting&) const = default;
};

} // namespace orvo
