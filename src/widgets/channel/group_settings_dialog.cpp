#include "widgets/channel/group_settings_dialog.h"

#include "api/channel/channel_son_group_api.h"
#include "services/api_service.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/channel/stand_in_dialog_card.h"

namespace orvo {

namespace t = channel_texts;

StandInDialogCard* GroupSettingsDialog::open(QWidget* context, const QString& groupId,
                                             const QString& groupName, const QString& channelId,
                                             ChannelDeletedAction onDeleted,
                                             const std::optional<QString>& openChannelSonId) {
    Q_UNUSED(openChannelSonId); // the full settings tell whether the open sub-channel goes too
    StandInDialogCard::DeleteEntry entry;
    entry.label = t::kDeleteGroup;
    entry.question = t::kDeleteGroupAsk + t::quoted(groupName) + t::kDeleteGroupAskEnd;
    entry.request = [channelId, groupId] {
        return ChannelSonGroupApi(ApiService::instance()).deleteGroup(channelId, groupId);
    };
    entry.doneToast = t::kGroupDeleted;
    entry.onDeleted = std::move(onDeleted);
    return StandInDialogCard::open(context, t::quoted(groupName) + t::kGroupSettings, t::kComingSoon,
                                   std::move(entry));
}

} // namespace orvo
