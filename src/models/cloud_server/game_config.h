#pragma once

#include "foundation/json.h"
#include "models/cloud_server/game_config_group.h"

#include <QList>
#include <QString>

namespace orvo {

// One editable configuration file of a hosted server as the backend describes it.
struct GameConfig {
    QString configId;
    QString configName;
    QString configPath;
    QList<GameConfigGroup> config;
    Json unknown = Json::object();

    static GameConfig fromJson(const Json& j);
    Json toJson() const;
    void writeJson(std::string& out) const; // appends what dumping toJson() gives
    bool operator==(const GameConfig&) const = default;

    // An answer body: a list of configurations; true (no body) gives none.
    static QList<GameConfig> listFromJson(const Json& body);
    // The list written back as compact JSON, as dumping a list of toJson() gives.
    static QByteArray listToJson(const QList<GameConfig>& configs);
};

} // namespace orvo
