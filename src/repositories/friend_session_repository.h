#pragma once

#include "models/friend/friend_session.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

namespace orvo {

class DatabaseProvider;
class SessionIdentity;

// The last conversation list the server gave, in the signed-in user's local database (table
// `friend_session`), so the list shows before the server answers. No unread counts and no
// messages are kept. A convenience: no operation fails to its caller; failures are printed and
// reading then gives an empty list. Holds no state of its own.
class FriendSessionRepository {
public:
    FriendSessionRepository(DatabaseProvider& database, const SessionIdentity& session)
        : m_database(database), m_session(session) {}
    FriendSessionRepository(const FriendSessionRepository&) = delete;
    FriendSessionRepository& operator=(const FriendSessionRepository&) = delete;

    static FriendSessionRepository& instance();

    // The sign-in that callers compare with before writing what they fetched.
    const SessionIdentity& session() const { return m_session; }

    // Every cached conversation in the order of the last save, each with unreadCount 0.
    QCoro::Task<QList<FriendSession>> getAllSessions();
    // The cache becomes exactly `sessions`, in one transaction: a failure keeps the old rows. A
    // repeated id keeps its last entry. An empty list keeps the cache as it is.
    QCoro::Task<> saveSessions(QList<FriendSession> sessions);
    // Rewrites the row of this conversation when there is one; never adds a row.
    QCoro::Task<> updateSession(FriendSession session);
    QCoro::Task<> deleteSession(QString id);

private:
    DatabaseProvider& m_database;
    const SessionIdentity& m_session;
};

} // namespace orvo
