#pragma once

#include "models/pagination_params.h"
#include "models/pagination_result.h"
#include "models/sys/sys_cdk_record.h"

#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;

// Redeeming gift codes and the codes the signed-in user has redeemed.
class SysCdkApi {
public:
    explicit SysCdkApi(ApiService& api) : m_api(api) {}

    // Redeems `code`; the answer carries nothing the caller needs.
    QCoro::Task<> useCdk(QString code);
    // An absent or false answer is an empty last page; one record that cannot be read fails it.
    QCoro::Task<PaginationResult<SysCdkRecord>> getCdkPage(PaginationParams paging);

private:
    ApiService& m_api;
};

} // namespace orvo
