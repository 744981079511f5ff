#include "widgets/channel/channel_dialogs.h"

#include "app/app_context.h"
#include "widgets/channel/channel_settings_overlay.h"
#include "widgets/channel/group_channel_settings_dialog.h"
#include "widgets/channel/group_settings_dialog.h"
#include "widgets/channel/invite_dialog.h"

namespace orvo {

void ChannelDialogs::showInvite(QWidget* context, const QString& channelId, const QString& channelName,
                                const QString& channelSonId) {
    InviteDialog::open(context, channelId, channelName, channelSonId);
}

void ChannelDialogs::showChannelSettings(QWidget* context, const QString& channelId,
                                         const QString& channelName, const QString& creatorId) {
    showChannelSettingsOverlay(context, channelId, channelName, creatorId);
}

void ChannelDialogs::showGroupSettings(QWidget* context, const QString& groupId, const QString& groupName,
                                       const QString& channelId, ChannelDeletedAction onDeleted,
                                       const std::optional<QString>& openChannelSonId) {
    GroupSettingsDialog::open(context, groupId, groupName, channelId, std::move(onDeleted), openChannelSonId);
}

void ChannelDialogs::showChannelSonSettings(QWidget* context, const QString& channelId,
                                            const QString& channelSonName, const QString& channelSonId,
                                            ChannelDeletedAction onDeleted) {
    GroupChannelSettingsDialog::open(context, channelId, channelSonName, channelSonId, std::move(onDeleted));
}

ChannelDialogs& ChannelDialogs::instance() {
    return AppContext::current().get<ChannelDialogs>();
}

} // namespace orvo
