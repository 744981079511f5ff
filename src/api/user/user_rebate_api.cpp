#include "api/user/user_rebate_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<PaginationResult<UserRebateRecord>> UserRebateApi::getRebatePage(PaginationParams paging) {
    return readBody(m_api.get(QStringLiteral("/userRebate/rebatePage"), paging.toJson()),
                    [](const Json& body) {
                        if (carriesNoData(body))
                            return PaginationResult<UserRebateRecord>{};
                        return PaginationResult<UserRebateRecord>::fromJson(
                            requireBodyObject(body, "the page of rebates"), &UserRebateRecord::fromJson);
                    });
}

} // namespace orvo
