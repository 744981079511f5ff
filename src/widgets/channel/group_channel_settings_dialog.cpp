#include "widgets/channel/group_channel_settings_dialog.h"

#include "api/channel/channel_son_api.h"
#include "services/api_service.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/channel/stand_in_dialog_card.h"

namespace orvo {

namespace t = channel_texts;

StandInDialogCard* GroupChannelSettingsDialog::open(QWidget* context, const QString& channelId,
                                                    const QString& channelSonName,
                                                    const QString& channelSonId,
                                                    ChannelDeletedAction onDeleted) {
    StandInDialogCard::DeleteEntry entry;
    entry.label = t::kDeleteChannel;
    entry.question = t::kDeleteChannelAsk + t::quoted(channelSonName) + t::kDeleteChannelAskEnd;
    entry.request = [channelId, channelSonId] {
        return ChannelSonApi(ApiService::instance()).deleteChannelSon(channelId, channelSonId);
    };
    entry.doneToast = t::kChannelDeleted;
    entry.onDeleted = std::move(onDeleted);
    return StandInDialogCard::open(context, t::quoted(channelSonName) + t::kChannelSettings, t::kComingSoon,
                                   std::move(entry));
}

} // namespace orvo
