#include "pages/cloud_server/game_settings/game_settings_submit.h"

namespace orvo {

Json prepareSubmitData(const QList<GameConfigGroup>& groups, const QHash<QString, ConfigValue>& values) {
    Json form = Json::array();
    for (GameConfigGroup group : groups) {
        for (GameConfigSetting& setting : group.settings) {
            const auto it = values.constFind(setting.id);
            if (it != values.constEnd())
                setting.defaultValue = configFieldText(*it);
        }
        form.push_back(group.toJson());
    }
    return form;
}

} // namespace orvo
