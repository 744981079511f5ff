#pragma once

#include "foundation/notifier.h"

#include <QHash>
#include <QString>
#include <optional>

namespace orvo {

// Unread counts of the user's conversations and the number of unanswered friend requests.
// The menu shows their total as a badge; conversation pages read and clear their own count.
class UnreadProvider : public Notifier {
    Q_OBJECT
public:
    using Notifier::Notifier;

    // The session counts become a copy of `counts` (only counts above 0 are kept).
    void batchUpdateUnread(const QHash<QString, int>& counts);
    // Ignored while that conversation is open on screen and the count is 1 or more; a count of 0
    // or less removes the entry.
    void updateSessionUnread(const QString& sessionId, int count);
    void clearSessionUnread(const QString& sessionId);
    int getSessionUnread(const QString& sessionId) const;
    void setCurrentSession(const std::optional<QString>& sessionId);
    const std::optional<QString>& currentSession() const { return m_currentSession; }
    // Notifies only when the count changes.
    void setFriendRequestUnread(int count);
    int friendRequestUnread() const { return m_friendRequests; }
    int totalFriendUnread() const;
    const QHash<QString, int>& sessionCounts() const { return m_sessions; }

    // Forgets every count and the open conversation (sign-out: the next user starts clean).
    void reset();

private:
    QHash<QString, int> m_sessions;
    std::optional<QString> m_currentSession;
    int m_friendRequests = 0;
};

} // namespace orvo
