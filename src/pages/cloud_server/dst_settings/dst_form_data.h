#pragma once

#include "foundation/json.h"
#include "models/cloud_server/game_config.h"

#include <QHash>

namespace orvo {

// The tabs' form of a configuration: {"configId", "configName", "configPath", "config"}, each group
// {"groupId", "groupName", "settings"} and each setting with "id", "desc", "title", "component",
// "defaultValue" (its entry in `values`, else its own), then "icon", "options" and "rules" when
// present. Members the records kept but the client does not know follow the named keys.
Json dstConfigFormData(const QString& configId, const QString& configName, const QString& configPath,
                       const QList<GameConfigGroup>& groups, const QHash<QString, QString>& values,
                       const Json& unknown = Json::object());

// The first configuration of `configs` with this id, or none.
const GameConfig* findConfig(const QList<GameConfig>& configs, const QString& configId);

} // namespace orvo
