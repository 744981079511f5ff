#include "api/user/user_order_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<PaginationResult<UserOrder>> UserOrderApi::getUserOrderPage(PaginationParams paging,
                                                                        std::optional<QString> state) {
    Json query = paging.toJson();
    if (state && !state->isEmpty())
        query["state"] = *state;
    return readBody(m_api.get(QStringLiteral("/userOrder/userOrderPage"), std::move(query)),
                    [](const Json& body) {
                        if (carriesNoData(body))
                            return PaginationResult<UserOrder>{};
                        return PaginationResult<UserOrder>::fromJson(
                            requireBodyObject(body, "the page of orders"), &UserOrder::fromJson);
                    });
}

} // namespace orvo
