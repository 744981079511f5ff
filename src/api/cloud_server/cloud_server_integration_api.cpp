#include "api/cloud_server/cloud_server_integration_api.h"

#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

namespace {

PaginationResult<Integration> readIntegrationPage(const Json& body) {
    if (body.is_null() || body.is_boolean())
        return {};
    if (!body.is_object())
        throw JsonError("body",
                        std::string("the integration packages should be a page but are ") + body.type_name());
    return PaginationResult<Integration>::fromJson(body, &Integration::fromJson);
}

Json integrationQuery(qint64 page, qint64 pageSize, const QString& gameId, bool isManage,
                      const QString& keyword) {
    Json query = Json::object();
    query["currentPage"] = page;
    query["pageSize"] = pageSize;
    query["isManage"] = isManage ? "true" : "false";
    if (!gameId.isEmpty())
        query["nestId"] = gameId;
    if (!keyword.isEmpty())
        query["keyword"] = keyword;
    return query;
}

} // namespace

QCoro::Task<PaginationResult<Integration>>
CloudServerIntegrationApi::getIntegration(qint64 page, qint64 pageSize, QString gameId, bool isManage,
                                          QString keyword) {
    return readBody(m_api.get(QStringLiteral("/cloudServerIntegration/getIntegration"),
                              integrationQuery(page, pageSize, gameId, isManage, keyword)),
                    &readIntegrationPage);
}

QCoro::Task<> CloudServerIntegrationApi::deletePackage(QString id) {
    return discardBody(
        m_api.post(QStringLiteral("/cloudServerIntegration/deletePackage/") + checkedApiPathSegment(id),
                   Json::object()));
}

QCoro::Task<> CloudServerIntegrationApi::submitPackage(UploadIntegrationFormData form) {
    return discardBody(m_api.post(QStringLiteral("/cloudServerIntegration/submitPackage"), form.toJson()));
}

} // namespace orvo
