#pragma once

#include "foundation/notifier.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// One sub-channel's unread count, as a channel list load reports it.
struct ChannelSonUnread {
    QString channelId;
    QString channelSonId;
    qint64 unreadCount = 0;
};

// One sub-channel's state as the channel page hands over a loaded server: what is absent stays
// as it is held.
struct ChannelSonSync {
    QString channelSonId;
    std::optional<qint64> unreadCount;
    std::optional<bool> isMuted;
};

// Unread counts of the joined servers and their sub-channels, their do-not-disturb states, and
// the server and sub-channel open in the channel page (a positive count pushed for the open
// sub-channel is dropped: the user is reading it). Only counts above 0 and only true mute
// states are held; inner maps that become empty are dropped. Created empty at start-up and kept
// for the life of the process; every change notifies once.
class ChannelUnreadProvider : public Notifier {
    Q_OBJECT
public:
    // The key of a mute map that stands for the whole server.
    static inline const QString kWholeChannel = QStringLiteral("channel");

    using Notifier::Notifier;

    const QHash<QString, qint64>& channelUnread() const { return m_channelUnread; }
    const QHash<QString, QHash<QString, qint64>>& channelSonUnread() const { return m_sonUnread; }
    const QHash<QString, QHash<QString, bool>>& muteStatus() const { return m_mute; }
    const std::optional<QString>& currentChannelId() const { return m_currentChannelId; }
    const std::optional<QString>& currentChannelSonId() const { return m_currentChannelSonId; }

    // The server's total, 0 when none is held.
    qint64 getChannelUnread(const QString& channelId) const { return m_channelUnread.value(channelId, 0); }
    qint64 getChannelSonUnread(const QString& channelId, const QString& channelSonId) const;
    bool isChannelMuted(const QString& channelId) const;
    // A muted server mutes every one of its sub-channels.
    bool isChannelSonMuted(const QString& channelId, const QString& channelSonId) const;

    // The totals become a copy of `counts` (counts of 0 or less are not kept).
    void batchUpdateUnread(const QHash<QString, qint64>& counts);
    // Replaces every sub-channel count by the entries, in order.
    void batchUpdateChannelSonUnread(const QList<ChannelSonUnread>& entries);
    // Replaces every mute state by `status`.
    void batchUpdateMuteStatus(const QHash<QString, QHash<QString, bool>>& status);

    // A count above 0 is held, 0 or less removes the server's total.
    void updateChannelUnread(const QString& channelId, qint64 count);
    // The same for a sub-channel; a positive count for the open sub-channel changes nothing and
    // does not notify.
    void updateChannelSonUnread(const QString& channelId, const QString& channelSonId, qint64 count);
    // Removes the server's total and all its sub-channel counts.
    void clearChannelUnread(const QString& channelId);
    // Removes the sub-channel's count and takes it off the server's total (not below 0).
    // Notifies also when nothing was held.
    void clearChannelSonUnread(const QString& channelId, const QString& channelSonId);

    void updateChannelMuteStatus(const QString& channelId, bool isMuted);
    void updateChannelSonMuteStatus(const QString& channelId, const QString& channelSonId, bool isMuted);

    // Records the open server and sub-channel (none and none when the page closes); with both
    // given, that sub-channel's count is cleared first.
    void setCurrentChannel(std::optional<QString> channelId, std::optional<QString> channelSonId);
    // A loaded server's total, mute state and sub-channels, as far as given. A sub-channel entry
    // with a positive count for the open sub-channel is skipped whole, its mute state included.
    void syncChannelData(const QString& channelId, std::optional<bool> isMuted,
                         const std::optional<QList<ChannelSonSync>>& channelSons,
                         std::optional<qint64> unreadCount);

    // Forgets every count, mute state and open sub-channel (sign-out: the next user starts clean).
    void reset();

private:
    bool isOpen(const QString& channelId, const QString& channelSonId) const;
    void setTotal(const QString& channelId, qint64 count);
    void setSonCount(const QString& channelId, const QString& channelSonId, qint64 count);
    void setMuted(const QString& channelId, const QString& key, bool isMuted);

    QHash<QString, qint64> m_channelUnread;
    QHash<QString, QHash<QString, qint64>> m_sonUnread;
    QHash<QString, QHash<QString, bool>> m_mute;
    std::optional<QString> m_currentChannelId;
    std::optional<QString> m_currentChannelSonId;
};

} // namespace orvo
