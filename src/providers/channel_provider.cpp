#include "providers/channel_provider.h"

namespace orvo {

void ChannelProvider::setChannels(QList<Channel> channels) {
    m_channels = std::move(channels);
    notifyChanged();
}

void ChannelProvider::setLoading(bool loading) {
    m_loading = loading;
    notifyChanged();
}

} // namespace orvo
