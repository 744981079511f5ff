#include "api/friend/friend_session_api.h"

#include "api/user/answer_body.h"
#include "foundation/session.h"
#include "foundation/url_encoding.h"
#include "repositories/friend_session_repository.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QString pathWithId(const char* path, const QString& id) {
    return QLatin1String(path) + apiPathSegment(id);
}

Json idList(const QStringList& ids) {
    Json list = Json::array();
    for (const QString& id : ids)
        list.push_back(id);
    return list;
}

std::optional<FriendSession> sessionOf(const Json& body) {
    if (!body.is_object())
        return std::nullopt;
    return FriendSession::fromJson(body);
}

PaginationResult<GroupUser> membersOf(const Json& body) {
    if (!body.is_object())
        return {};
    return PaginationResult<GroupUser>::fromJson(body, &GroupUser::fromJson);
}

} // namespace

FriendSessionRepository& FriendSessionApi::cache() const {
    return m_cache ? *m_cache : FriendSessionRepository::instance();
}

QCoro::Task<QList<FriendSession>> FriendSessionApi::getSessionList() {
    FriendSessionRepository& store = cache();
    const SessionIdentity::Ticket session = store.session().ticket();
    QCoro::Task<Json> call = m_api.get(QStringLiteral("/friendSession/getSessionList"));
    const Json body = co_await std::move(call);
    if (!body.is_array())
        co_return QList<FriendSession>();
    QList<FriendSession> sessions;
    sessions.reserve(static_cast<qsizetype>(body.size()));
    for (const Json& item : body)
        sessions.append(FriendSession::fromJson(item));
    // The cache is the signed-in user's: a list fetched before a sign-in or sign-out is not his.
    if (store.session().isCurrent(session)) {
        QCoro::Task<> saving = store.saveSessions(sessions);
        co_await std::move(saving);
    }
    co_return sessions;
}

QCoro::Task<std::optional<FriendSession>> FriendSessionApi::getSessionItem(QString sessionId) {
    FriendSessionRepository& store = cache();
    const SessionIdentity::Ticket session = store.session().ticket();
    QCoro::Task<Json> call = m_api.get(pathWithId("/friendSession/getSessionItem/", sessionId));
    const Json body = co_await std::move(call);
    std::optional<FriendSession> found = sessionOf(body);
    if (found && store.session().isCurrent(session)) {
        QCoro::Task<> updating = store.updateSession(*found);
        co_await std::move(updating);
    }
    co_return found;
}

QCoro::Task<> FriendSessionApi::closeSession(QString sessionId) {
    QCoro::Task<> deleting = cache().deleteSession(sessionId);
    co_await std::move(deleting);
    QCoro::Task<Json> call =
        m_api.post(pathWithId("/friendSession/closeSession/", sessionId), Json::object());
    co_await std::move(call);
}

QCoro::Task<> FriendSessionApi::exitGroup(QString sessionId) {
    return discardBody(m_api.post(pathWithId("/friendSession/exitGroup/", sessionId), Json::object()));
}

QCoro::Task<> FriendSessionApi::markRead(QString sessionId) {
    return discardBody(m_api.post(pathWithId("/friendSession/markRead/", sessionId), Json::object()));
}

QCoro::Task<std::optional<FriendSession>> FriendSessionApi::createGroupSession(QStringList userIds) {
    const Json body{{"userIds", idList(userIds)}};
    return readBody(m_api.post(QStringLiteral("/friendSession/createGroup"), body), &sessionOf);
}

QCoro::Task<> FriendSessionApi::reviseGroupTitle(QString sessionId, QString title) {
    const Json body{{"sessionId", sessionId}, {"title", title}};
    return discardBody(m_api.post(QStringLiteral("/friendSession/reviseTitle"), body));
}

QCoro::Task<PaginationResult<GroupUser>> FriendSessionApi::getGroupUsers(PaginationParams params,
                                                                         QString sessionId) {
    const Json query{
        {"sessionId", sessionId}, {"currentPage", params.currentPage}, {"pageSize", params.pageSize}};
    return readBody(m_api.get(QStringLiteral("/friendSession/getGroupUsers"), query), &membersOf);
}

QCoro::Task<> FriendSessionApi::addGroupMembers(QString sessionId, QStringList userIds) {
    const Json body{{"sessionId", sessionId}, {"userIds", idList(userIds)}};
    return discardBody(m_api.post(QStringLiteral("/friendSession/addUserGroup"), body));
}

} // namespace orvo
