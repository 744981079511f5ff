#pragma once

#include "widgets/channel/channel_dialogs.h"
#include "widgets/settings/settings_shell.h"

#include <optional>

namespace orvo {

// The settings of one group of sub-channels, titled with its quoted name and "分组设置": its
// basics, its permission overrides, and its deletion, offered by the user's powers in the server.
// A deletion that fails keeps the confirmation open; one that succeeds hands the sub-channel to
// open next to `onDeleted` and closes.
class GroupSettingsDialog : public SettingsShell {
    Q_OBJECT
public:
    GroupSettingsDialog(QString groupId, QString groupName, QString channelId, ChannelDeletedAction onDeleted,
                        std::function<void()> onClose = {}, QWidget* parent = nullptr);

    // `openChannelSonId` (the sub-channel the channel page shows) is accepted and not used.
    static GroupSettingsDialog* open(QWidget* context, const QString& groupId, const QString& groupName,
                                     const QString& channelId, ChannelDeletedAction onDeleted,
                                     const std::optional<QString>& openChannelSonId);

private:
    void askDelete();

    QString m_groupId;
    QString m_groupName;
    QString m_channelId;
    ChannelDeletedAction m_onDeleted;
};

} // namespace orvo
