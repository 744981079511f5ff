#include "api/friend/friend_ask_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

#include <algorithm>
#include <limits>

namespace orvo {

namespace {

QList<FriendAsk> askList(const Json& body) {
    QList<FriendAsk> out;
    if (!body.is_array())
        return out;
    out.reserve(static_cast<qsizetype>(body.size()));
    for (const Json& item : body)
        out.append(FriendAsk::fromJson(item));
    return out;
}

bool notFalse(const Json& body) {
    return !(body.is_boolean() && !body.get<bool>());
}

int unreadCount(const Json& body) {
    if (!body.is_object())
        return 0;
    return static_cast<int>(std::clamp<qint64>(readInt(body, "unreadCount"), 0, std::numeric_limits<int>::max()));
}

} // namespace

QCoro::Task<QList<FriendAsk>> FriendAskApi::getBeAskList() {
    return readBody(m_api.get(QStringLiteral("/friendAsk/beAskList")), &askList);
}

QCoro::Task<QList<FriendAsk>> FriendAskApi::getMyAskList() {
    return readBody(m_api.get(QStringLiteral("/friendAsk/myAskList")), &askList);
}

QCoro::Task<bool> FriendAskApi::acceptOrRefuse(QString id, QString state) {
    return readBody(m_api.post(QStringLiteral("/friendAsk/acceptOrRefuse"), Json{{"id", id}, {"state", state}}),
                    &notFalse);
}

QCoro::Task<> FriendAskApi::sendFriendRequest(QString userIdTo, QString content) {
    return discardBody(m_api.post(QStringLiteral("/friendAsk/friendRequest"),
                                  Json{{"userIdTo", userIdTo}, {"content", content}}));
}

QCoro::Task<int> FriendAskApi::getUnreadCount() {
    return readBody(m_api.get(QStringLiteral("/friendAsk/unreadCount"), nullptr, ApiService::Feedback::Quiet),
                    &unreadCount);
}

} // namespace orvo
