#pragma once

#include "foundation/json.h"
#include "models/cloud_server/game_config_setting.h"

#include <QList>
#include <QString>

namespace orvo {

// A titled group of settings: one tab of the game settings page.
struct GameConfigGroup {
    QString groupId;
    QString groupName;
    QList<GameConfigSetting> settings;
    Json unknown = Json::object();

    static GameConfigGroup fromJson(const Json& j);
    Json toJson() const;
    void writeJson(std::string& out) const; // appends what dumping toJson() gives
    bool operator==(const GameConfigGroup&) const = default;
};

} // namespace orvo
