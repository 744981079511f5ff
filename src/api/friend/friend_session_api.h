#pragma once

#include "models/friend/friend_session.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <optional>

namespace orvo {

class ApiService;

// Conversations.
class FriendSessionApi {
public:
    explicit FriendSessionApi(ApiService& api) : m_api(api) {}

    // Opens (or finds) the conversation with these users; none when the body is not an object.
    QCoro::Task<std::optional<FriendSession>> createGroupSession(QStringList userIds);

private:
    ApiService& m_api;
};

} // namespace orvo
