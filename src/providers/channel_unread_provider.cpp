#include "providers/channel_unread_provider.h"

namespace orvo {

qint64 ChannelUnreadProvider::getChannelSonUnread(const QString& channelId,
                                                  const QString& channelSonId) const {
    const auto it = m_sonUnread.constFind(channelId);
    return it == m_sonUnread.cend() ? 0 : it->value(channelSonId, 0);
}

bool ChannelUnreadProvider::isChannelMuted(const QString& channelId) const {
    const auto it = m_mute.constFind(channelId);
    return it != m_mute.cend() && it->value(kWholeChannel, false);
}

bool ChannelUnreadProvider::isChannelSonMuted(const QString& channelId, const QString& channelSonId) const {
    if (isChannelMuted(channelId))
        return true;
    const auto it = m_mute.constFind(channelId);
    return it != m_mute.cend() && it->value(channelSonId, false);
}

void ChannelUnreadProvider::batchUpdateUnread(const QHash<QString, qint64>& counts) {
    QHash<QString, qint64> copy;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > 0)
            copy.insert(it.key(), it.value());
    m_channelUnread = std::move(copy);
    notifyChanged();
}

void ChannelUnreadProvider::batchUpdateChannelSonUnread(const QList<ChannelSonUnread>& entries) {
    m_sonUnread.clear();
    for (const ChannelSonUnread& e : entries)
        m_sonUnread[e.channelId].insert(e.channelSonId, e.unreadCount);
    notifyChanged();
}

void ChannelUnreadProvider::batchUpdateMuteStatus(const QHash<QString, QHash<QString, bool>>& status) {
    m_mute.clear();
    for (auto it = status.cbegin(); it != status.cend(); ++it) {
        QHash<QString, bool> inner;
        for (auto e = it->cbegin(); e != it->cend(); ++e)
            if (e.value())
                inner.insert(e.key(), true);
        if (!inner.isEmpty())
            m_mute.insert(it.key(), std::move(inner));
    }
    notifyChanged();
}

void ChannelUnreadProvider::clearChannelUnread(const QString& channelId) {
    m_channelUnread.remove(channelId);
    m_sonUnread.remove(channelId);
    notifyChanged();
}

void ChannelUnreadProvider::reset() {
    m_channelUnread.clear();
    m_sonUnread.clear();
    m_mute.clear();
    notifyChanged();
}

} // namespace orvo
