#include "api/sys/sys_agreement_api.h"

#include "api/user/answer_body.h"
#include "app/app_context.h"
#include "services/api_service.h"

namespace orvo {

namespace { // TEMP until the API client lands
QString apiPathSegment(const QString& v) {
    return QString::fromUtf8(QUrl::toPercentEncoding(v));
}
} // namespace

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
