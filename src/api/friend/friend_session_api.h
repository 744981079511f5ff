#pragma once

#include "models/friend/friend_session.h"
#include "models/friend/group_user.h"
#include "models/pagination_params.h"
#include "models/pagination_result.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>
#include <optional>

namespace orvo {

class ApiService;
class FriendSessionRepository;

// Conversations: the list and one conversation (both written through the local cache), closing,
// leaving and renaming, marking read, creating, and the members of a group. Every failure of the
// API client reaches the caller, and so does a conversion failure of a record read. Holds no
// state: pages make their own.
class FriendSessionApi {
public:
    // Writes through the context's cache.
    explicit FriendSessionApi(ApiService& api) : m_api(api) {}
    FriendSessionApi(ApiService& api, FriendSessionRepository& cache) : m_api(api), m_cache(&cache) {}

    // The server's list, saved to the cache. An answer that is not a list gives an empty list and
    // leaves the cache alone (as does an empty list).
    QCoro::Task<QList<FriendSession>> getSessionList();
    // The conversation, rewriting its cached row when there is one; none when the body is not an
    // object.
    QCoro::Task<std::optional<FriendSession>> getSessionItem(QString sessionId);
    // The cached row goes first, so a failed call still leaves the conversation out of the cache.
    QCoro::Task<> closeSession(QString sessionId);
    QCoro::Task<> exitGroup(QString sessionId);
    QCoro::Task<> markRead(QString sessionId);
    // Opens (or finds) the conversation with these users; none when the body is not an object.
    // Not cached: the next list load brings it.
    QCoro::Task<std::optional<FriendSession>> createGroupSession(QStringList userIds);
    QCoro::Task<> reviseGroupTitle(QString sessionId, QString title);
    // A page of members; an answer that is not an object gives an empty last page.
    QCoro::Task<PaginationResult<GroupUser>> getGroupUsers(PaginationParams params, QString sessionId);
    QCoro::Task<> addGroupMembers(QString sessionId, QStringList userIds);

private:
    FriendSessionRepository& cache() const;

    ApiService& m_api;
    FriendSessionRepository* m_cache = nullptr; // none: the context's
};

} // namespace orvo
