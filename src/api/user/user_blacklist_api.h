#pragma once

#include "models/pagination_params.h"
#include "models/pagination_result.h"
#include "models/user/user_blacklist.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// The signed-in user's blacklist. Each user makes its own (the blacklist page, the profile
// card). Nothing is caught: failures arrive as the API client raises them.
class UserBlacklistApi {
public:
    explicit UserBlacklistApi(ApiService& api) : m_api(api) {}

    // The answer must be a page object; "isNested" true means more pages follow.
    QCoro::Task<PaginationResult<UserBlacklist>> getBlacklist(PaginationParams paging);
    QCoro::Task<> addToBlacklist(QString userId);
    // Takes the entry's id, not the blocked user's.
    QCoro::Task<> removeFromBlacklist(QString entryId);

private:
    ApiService& m_api;
};

} // namespace orvo
