#include "providers/unread_provider.h"

#include <algorithm>
#include <limits>

namespace orvo {

void UnreadProvider::batchUpdateUnread(const QHash<QString, int>& counts) {
    QHash<QString, int> copy;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > 0)
            copy.insert(it.key(), it.value());
    m_sessions = std::move(copy);
    notifyChanged();
}

void UnreadProvider::updateSessionUnread(const QString& sessionId, int count) {
    if (m_currentSession && *m_currentSession == sessionId && count >= 1)
        return;
    if (count > 0)
        m_sessions.insert(sessionId, count);
    else
        m_sessions.remove(sessionId);
    notifyChanged();
}

void UnreadProvider::clearSessionUnread(const QString& sessionId) {
    m_sessions.remove(sessionId);
    notifyChanged();
}

int UnreadProvider::getSessionUnread(const QString& sessionId) const {
    return m_sessions.value(sessionId, 0);
}

void UnreadProvider::setCurrentSession(const std::optional<QString>& sessionId) {
    m_currentSession = sessionId;
    notifyChanged();
}

void UnreadProvider::setFriendRequestUnread(int count) {
    if (count == m_friendRequests)
        return;
    m_friendRequests = count;
    notifyChanged();
}

int UnreadProvider::totalFriendUnread() const {
    // Counts come from the server one by one; their sum must not wrap past the int range.
    qint64 total = m_friendRequests;
    for (int c : m_sessions)
        total += c;
    return int(std::clamp<qint64>(total, 0, std::numeric_limits<int>::max()));
}

void UnreadProvider::reset() {
    m_sessions.clear();
    m_currentSession.reset();
    m_friendRequests = 0;
    notifyChanged();
}

} // namespace orvo
