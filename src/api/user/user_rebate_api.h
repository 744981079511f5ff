#pragma once

#include "models/pagination_params.h"
#include "models/pagination_result.h"
#include "models/user/user_rebate_record.h"

#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;

// The rebates credited to the signed-in user, page by page.
class UserRebateApi {
public:
    explicit UserRebateApi(ApiService& api) : m_api(api) {}

    // An empty last page when the answer has no data.
    QCoro::Task<PaginationResult<UserRebateRecord>> getRebatePage(PaginationParams paging);

private:
    ApiService& m_api;
};

} // namespace orvo
