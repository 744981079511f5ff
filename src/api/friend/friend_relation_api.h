#pragma once

#include "models/friend/friend_info.h"
#include "models/pagination_params.h"
#include "models/pagination_result.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace orvo {

class ApiService;

// The signed-in user's friends: the paged friend and online-friend lists, and deleting a friend.
// Every page that lists friends makes its own. Nothing is caught: failures arrive as the API
// client raises them (its toast already shown), a record of the wrong shape as a JsonError.
class FriendRelationApi {
public:
    explicit FriendRelationApi(ApiService& api) : m_api(api) {}

    // "keyword" goes out only when one is given and not empty. A page without a body is empty.
    QCoro::Task<PaginationResult<FriendInfo>> getFriendList(PaginationParams paging,
                                                           std::optional<QString> keyword = std::nullopt);
    // The friends the backend counts as online; the client does not filter.
    QCoro::Task<PaginationResult<FriendInfo>> getOnlineFriendList(PaginationParams paging);
    QCoro::Task<> deleteFriend(QString userId);

private:
    ApiService& m_api;
};

} // namespace orvo
