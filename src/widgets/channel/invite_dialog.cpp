#include "widgets/channel/invite_dialog.h"

#include "widgets/channel/channel_texts.h"
#include "widgets/channel/stand_in_dialog_card.h"

namespace orvo {

void showInviteDialog(QWidget* context, const QString& channelId, const QString& channelName,
                      const QString& channelSonId) {
    Q_UNUSED(channelId);
    Q_UNUSED(channelSonId);
    StandInDialogCard::open(context, channel_texts::kInviteTitle + channel_texts::quoted(channelName),
                            channel_texts::kInviteSoon, std::nullopt);
}

} // namespace orvo
