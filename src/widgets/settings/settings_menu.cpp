#include "widgets/settings/settings_menu.h"

#include "models/channel/channel_permission.h"

namespace orvo {

SettingsMenu gateSettingsMenu(const SettingsMenu& menu, const std::optional<ChannelPermission>& permission,
                              const std::optional<QString>& userId, const QString& creatorId) {
    SettingsMenu shown;
    for (const SettingsMenuGroup& group : menu) {
        SettingsMenuGroup kept = group;
        kept.entries.clear();
        for (const SettingsMenuEntry& entry : group.entries) {
            if (entry.permission && !(permission && permission->hasAnyPower({*entry.permission})))
                continue;
            if (entry.creatorOnly && !(userId && !creatorId.isEmpty() && *userId == creatorId))
                continue;
            kept.entries.append(entry);
        }
        if (!kept.entries.isEmpty())
            shown.append(std::move(kept));
    }
    return shown;
}

} // namespace orvo
