#pragma once

#include "foundation/guard.h"
#include "foundation/notifier.h"
#include "models/channel/channel.h"
#include "models/channel/channel_permission.h"

#include <QCoro/QCoroTask>
#include <QList>

class QWidget;

namespace orvo {

class ChannelUnreadProvider;

// The signed-in user's joined channels, in the backend's order, with a loading flag, and his
// powers in the server asked for last. Created empty at start-up and kept for the life of the
// process; every change notifies.
class ChannelProvider : public Notifier {
    Q_OBJECT
public:
    using Notifier::Notifier;

    const QList<Channel>& channels() const { return m_channels; }
    bool isLoading() const { return m_loading; }
    void setChannels(QList<Channel> channels);
    void setLoading(bool loading);

    // Reloads the list from the backend and copies each server's unread count, its sub-channel
    // counts and the mute states into `unread`. Does nothing while a load runs; signed out, the
    // list becomes empty. A failed request clears the loading flag, notifies and fails with the
    // request's error (the list stays as it was).
    QCoro::Task<> loadChannels(ChannelUnreadProvider& unread);
    // The same with both providers found in the context that `context` lives in.
    static QCoro::Task<> loadChannelsWithContext(QWidget* context);

    // Powers in the server whose permissions were asked for last; none until they arrive.
    const std::optional<ChannelPermission>& permission() const { return m_permission; }
    // Asks the backend for the user's powers in `channelId`. Asking for another server than the
    // last one first sets `permission` to none, so one server's powers never gate another's
    // menus; only the answer of the latest request is applied (none when the answer has no
    // body). A failure notifies, keeps `permission` as it was and is thrown again.
    QCoro::Task<> loadChannelPermission(QString channelId);

    // Forgets the list and the powers (sign-out). A load still running then belongs to the
    // session that has ended and drops its answer.
    void reset();

private:
    static void syncToUnreadProvider(const QList<Channel>& channels, ChannelUnreadProvider& unread);

    QList<Channel> m_channels;
    bool m_loading = false;
    std::optional<ChannelPermission> m_permission;
    QString m_permissionChannelId;   // the server asked for last
    Generation m_permissionRequests; // only the latest request's answer is applied
};

} // namespace orvo
