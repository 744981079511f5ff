#pragma once

#include "models/friend/friend_ask.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

namespace orvo {

class ApiService;

// Friend requests: the received and the sent ones, answering, sending, and the count of
// unanswered ones. It keeps no state, so each page that needs it owns one. Nothing is caught.
class FriendAskApi {
public:
    explicit FriendAskApi(ApiService& api) : m_api(api) {}

    // Requests addressed to the signed-in user; a body that is not a list gives an empty list.
    QCoro::Task<QList<FriendAsk>> getBeAskList();
    // Requests the signed-in user has sent; the same reading.
    QCoro::Task<QList<FriendAsk>> getMyAskList();
    // `state` "ok" accepts, "refuse" refuses. True unless the backend answers false.
    QCoro::Task<bool> acceptOrRefuse(QString id, QString state);
    QCoro::Task<> sendFriendRequest(QString userIdTo, QString content);
    // The body's "unreadCount"; 0 when it is missing or null, or the body is not an object.
    QCoro::Task<int> getUnreadCount();

private:
    ApiService& m_api;
};

} // namespace orvo
