#pragma once

#include "foundation/notifier.h"

#include <QHash>
#include <QList>
#include <QString>

namespace orvo {

// One sub-channel's unread count, as a channel list load reports it.
struct ChannelSonUnread {
    QString channelId;
    QString channelSonId;
    qint64 unreadCount = 0;
};

// Unread counts of the joined servers and their sub-channels, and their do-not-disturb states.
// Only counts above 0 and only true mute states are held; inner maps that become empty are
// dropped. Created empty at start-up and kept for the life of the process; every change
// notifies once.
class ChannelUnreadProvider : public Notifier {
    Q_OBJECT
public:
    // The key of a mute map that stands for the whole server.
    static inline const QString kWholeChannel = QStringLiteral("channel");

    using Notifier::Notifier;

    const QHash<QString, qint64>& channelUnread() const { return m_channelUnread; }
    const QHash<QString, QHash<QString, qint64>>& channelSonUnread() const { return m_sonUnread; }
    const QHash<QString, QHash<QString, bool>>& muteStatus() const { return m_mute; }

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
    // Removes the server's total and all its sub-channel counts.
    void clearChannelUnread(const QString& channelId);

    // Forgets every count and mute state (sign-out: the next user starts clean).
    void reset();

private:
    QHash<QString, qint64> m_channelUnread;
    QHash<QString, QHash<QString, qint64>> m_sonUnread;
    QHash<QString, QHash<QString, bool>> m_mute;
};

} // namespace orvo
