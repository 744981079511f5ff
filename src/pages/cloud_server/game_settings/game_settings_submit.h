#pragma once

#include "foundation/json.h"
#include "models/cloud_server/game_config_group.h"
#include "pages/cloud_server/game_settings/config_value.h"

#include <QHash>
#include <QList>

namespace orvo {

// The form configuration the settings page saves: every group in order, written whole, each
// setting's "defaultValue" replaced by the text of its value in `values` (its own when the id has
// none; a boolean as "true"/"false"). Settings of components the page does not draw go too.
Json prepareSubmitData(const QList<GameConfigGroup>& groups, const QHash<QString, ConfigValue>& values);

} // namespace orvo
