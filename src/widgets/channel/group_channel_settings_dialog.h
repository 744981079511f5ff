#pragma once

#include "widgets/channel/channel_dialogs.h"
#include "widgets/settings/settings_shell.h"

namespace orvo {

// The settings of one sub-channel, titled with its quoted name and "频道设置": its basics, its
// permission overrides, and its deletion, offered by the user's powers in the server. A deletion
// that fails says so and keeps the overlay; one that succeeds hands the sub-channel to open next
// to `onDeleted` and closes.
class GroupChannelSettingsDialog : public SettingsShell {
    Q_OBJECT
public:
    GroupChannelSettingsDialog(QString channelId, QString channelSonName, QString channelSonId,
                               ChannelDeletedAction onDeleted, std::function<void()> onClose = {},
                               QWidget* parent = nullptr);

    static GroupChannelSettingsDialog* open(QWidget* context, const QString& channelId,
                                            const QString& channelSonName, const QString& channelSonId,
                                            ChannelDeletedAction onDeleted);

private:
    void askDelete();

    QString m_channelId;
    QString m_channelSonName;
    QString m_channelSonId;
    ChannelDeletedAction m_onDeleted;
};

} // namespace orvo
