#include "api/sys/sys_agreement_api.h"

#include "api/user/answer_body.h"
#include "app/app_context.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

SysAgreementApi& SysAgreementApi::instance() {
    AppContext& context = AppContext::current();
    if (auto* api = context.find<SysAgreementApi>())
        return *api;
    return context.provide<SysAgreementApi>(std::make_unique<SysAgreementApi>(ApiService::instance()));
}

QCoro::Task<Agreement> SysAgreementApi::getAgreement(QString key) {
    return readBody(
        m_api.get(QStringLiteral("/sysAgreement/getAgreement/") + apiPathSegment(key)), [](const Json& body) {
            return carriesNoData(body) ? Agreement{}
                                       : Agreement::fromJson(requireBodyObject(body, "the agreement"));
        });
}

} // namespace orvo
