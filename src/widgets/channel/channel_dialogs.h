#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace orvo {

// What a settings dialog runs after it deleted a group or sub-channel: the id of the sub-channel
// to open next, or none.
using ChannelDeletedAction = std::function<void(std::optional<QString> nextChannelSonId)>;

// The dialogs of other screens that the channel page and its server header open (invitations and
// the server, group and sub-channel settings). Registered in the AppContext; tests put a recorder
// in its place.
class ChannelDialogs {
public:
    virtual ~ChannelDialogs() = default;

    virtual void showInvite(QWidget* context, const QString& channelId, const QString& channelName,
                            const QString& channelSonId);
    virtual void showChannelSettings(QWidget* context, const QString& channelId, const QString& channelName,
                                     const QString& creatorId);
    virtual void showGroupSettings(QWidget* context, const QString& groupId, const QString& groupName,
                                   const QString& channelId, ChannelDeletedAction onDeleted,
                                   const std::optional<QString>& openChannelSonId);
    virtual void showChannelSonSettings(QWidget* context, const QString& channelId,
                                        const QString& channelSonName, const QString& channelSonId,
                                        ChannelDeletedAction onDeleted);

    // The one registered in the current AppContext.
    static ChannelDialogs& instance();
};

} // namespace orvo
