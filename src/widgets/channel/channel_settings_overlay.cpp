#include "widgets/channel/channel_settings_overlay.h"

#include "widgets/channel/channel_texts.h"
#include "widgets/channel/stand_in_dialog_card.h"

namespace orvo {

void showChannelSettingsOverlay(QWidget* place, const QString& channelId, const QString& channelName,
                                const QString& creatorId) {
    Q_UNUSED(channelId);
    Q_UNUSED(creatorId);
    StandInDialogCard::open(place, channel_texts::quoted(channelName) + channel_texts::kServerSettings,
                            channel_texts::kComingSoon, std::nullopt);
}

} // namespace orvo
