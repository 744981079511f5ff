#include "api/cloud_server/cloud_server_integration_like_api.h"

#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<> CloudServerIntegrationLikeApi::doLike(QString id) {
    return discardBody(m_api.post(
        QStringLiteral("/cloudServerIntegrationLike/doLike/") + checkedApiPathSegment(id), Json::object()));
}

QCoro::Task<> CloudServerIntegrationLikeApi::doStep(QString id) {
    return discardBody(m_api.post(
        QStringLiteral("/cloudServerIntegrationLike/doStep/") + checkedApiPathSegment(id), Json::object()));
}

} // namespace orvo
