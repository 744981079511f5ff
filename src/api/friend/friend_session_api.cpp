#include "api/friend/friend_session_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<std::optional<FriendSession>> FriendSessionApi::createGroupSession(QStringList userIds) {
    Json ids = Json::array();
    for (const QString& id : userIds)
        ids.push_back(id);
    return readBody(
        m_api.post(QStringLiteral("/friendSession/createGroup"), Json{{"userIds", std::move(ids)}}),
        [](const Json& body) -> std::optional<FriendSession> {
            if (!body.is_object())
                return std::nullopt;
            return FriendSession::fromJson(body);
        });
}

} // namespace orvo
