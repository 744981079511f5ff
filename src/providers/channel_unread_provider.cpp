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

void ChannelUnreadProvider::updateChannelUnread(const QString& channelId, qint64 count) {
    setTotal(channelId, count);
    notifyChanged();
}

void ChannelUnreadProvider::updateChannelSonUnread(const QString& channelId, const QString& channelSonId,
                                                   qint64 count) {
    if (count > 0 && isOpen(channelId, channelSonId))
        return;
    setSonCount(channelId, channelSonId, count);
    notifyChanged();
}

void ChannelUnreadProvider::clearChannelUnread(const QString& channelId) {
    m_channelUnread.remove(channelId);
    m_sonUnread.remove(channelId);
    notifyChanged();
}

void ChannelUnreadProvider::clearChannelSonUnread(const QString& channelId, const QString& channelSonId) {
    const qint64 held = getChannelSonUnread(channelId, channelSonId);
    setSonCount(channelId, channelSonId, 0);
    if (held > 0)
        setTotal(channelId, qMax<qint64>(0, getChannelUnread(channelId) - held));
    notifyChanged();
}

void ChannelUnreadProvider::updateChannelMuteStatus(const QString& channelId, bool isMuted) {
    setMuted(channelId, kWholeChannel, isMuted);
    notifyChanged();
}

void ChannelUnreadProvider::updateChannelSonMuteStatus(const QString& channelId, const QString& channelSonId,
                                                       bool isMuted) {
    setMuted(channelId, channelSonId, isMuted);
    notifyChanged();
}

void ChannelUnreadProvider::setCurrentChannel(std::optional<QString> channelId,
                                              std::optional<QString> channelSonId) {
    m_currentChannelId = std::move(channelId);
    m_currentChannelSonId = std::move(channelSonId);
    if (m_currentChannelId && m_currentChannelSonId)
        clearChannelSonUnread(*m_currentChannelId, *m_currentChannelSonId);
    notifyChanged();
}

void ChannelUnreadProvider::syncChannelData(const QString& channelId, std::optional<bool> isMuted,
                                            const std::optional<QList<ChannelSonSync>>& channelSons,
                                            std::optional<qint64> unreadCount) {
    if (unreadCount)
        setTotal(channelId, *unreadCount);
    if (isMuted)
        setMuted(channelId, kWholeChannel, *isMuted);
    for (const ChannelSonSync& son : channelSons.value_or(QList<ChannelSonSync>())) {
        if (son.unreadCount) {
            if (*son.unreadCount > 0 && isOpen(channelId, son.channelSonId))
                continue;
            setSonCount(channelId, son.channelSonId, *son.unreadCount);
        }
        if (son.isMuted)
            setMuted(channelId, son.channelSonId, *son.isMuted);
    }
    notifyChanged();
}

void ChannelUnreadProvider::reset() {
    m_channelUnread.clear();
    m_sonUnread.clear();
    m_mute.clear();
    m_currentChannelId.reset();
    m_currentChannelSonId.reset();
    notifyChanged();
}

bool ChannelUnreadProvider::isOpen(const QString& channelId, const QString& channelSonId) const {
    return m_currentChannelId == channelId && m_currentChannelSonId == channelSonId;
}

void ChannelUnreadProvider::setTotal(const QString& channelId, qint64 count) {
    if (count > 0)
        m_channelUnread.insert(channelId, count);
    else
        m_channelUnread.remove(channelId);
}

void ChannelUnreadProvider::setSonCount(const QString& channelId, const QString& channelSonId, qint64 count) {
    if (count > 0) {
        m_sonUnread[channelId].insert(channelSonId, count);
        return;
    }
    const auto it = m_sonUnread.find(channelId);
    if (it == m_sonUnread.end())
        return;
    it->remove(channelSonId);
    if (it->isEmpty())
        m_sonUnread.erase(it);
}

void ChannelUnreadProvider::setMuted(const QString& channelId, const QString& key, bool isMuted) {
    if (isMuted) {
        m_mute[channelId].insert(key, true);
        return;
    }
    const auto it = m_mute.find(channelId);
    if (it == m_mute.end())
        return;
    it->remove(key);
    if (it->isEmpty())
        m_mute.erase(it);
}

} // namespace orvo
