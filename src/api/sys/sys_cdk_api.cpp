#include "api/sys/sys_cdk_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<> SysCdkApi::useCdk(QString code) {
    return discardBody(m_api.post(QStringLiteral("/sysCdk/useCdk"), Json{{"code", code}}));
}

QCoro::Task<PaginationResult<SysCdkRecord>> SysCdkApi::getCdkPage(PaginationParams paging) {
    return readBody(m_api.get(QStringLiteral("/sysCdk/cdkPage"), paging.toJson()), [](const Json& body) {
        if (carriesNoData(body))
            return PaginationResult<SysCdkRecord>{};
        return PaginationResult<SysCdkRecord>::fromJson(requireBodyObject(body, "the page of redeemed codes"),
                                                        &SysCdkRecord::fromJson);
    });
}

} // namespace orvo
