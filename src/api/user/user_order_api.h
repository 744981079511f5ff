#pragma once

#include "models/pagination_params.h"
#include "models/pagination_result.h"
#include "models/user/user_order.h"

#include <QCoro/QCoroTask>
#include <optional>

namespace orvo {

class ApiService;

// The signed-in user's orders, page by page.
class UserOrderApi {
public:
    explicit UserOrderApi(ApiService& api) : m_api(api) {}

    // "state" is sent only when given and not empty. An answer without data is an empty last page;
    // one order that cannot be read fails the page.
    QCoro::Task<PaginationResult<UserOrder>> getUserOrderPage(PaginationParams paging,
                                                              std::optional<QString> state = std::nullopt);

private:
    ApiService& m_api;
};

} // namespace orvo
