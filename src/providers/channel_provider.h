#pragma once

#include "foundation/notifier.h"
#include "models/channel/channel.h"

#include <QList>

namespace orvo {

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

private:
    QList<Channel> m_channels;
    bool m_loading = false;
};

} // namespace orvo
