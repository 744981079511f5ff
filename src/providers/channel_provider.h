#pragma once

#include "foundation/notifier.h"
#include "models/channel/channel.h"

#include <QCoro/QCoroTask>
#include <QList>

class QWidget;

namespace orvo {

class ChannelUnreadProvider;

// The signed-in user's joined channels, in the backend's order, with a loading flag. Created
// empty at start-up and kept for the life of the process; every change notifies.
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

    // Forgets the list (sign-out). A load still running then belongs to the session that has
    // ended and drops its answer.
    void reset();

private:
    static void syncToUnreadProvider(const QList<Channel>& channels, ChannelUnreadProvider& unread);

    QList<Channel> m_channels;
    bool m_loading = false;
};

} // namespace orvo
