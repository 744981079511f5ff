#pragma once

#include "models/cloud_server/integration.h"
#include "models/cloud_server/upload_integration_form_data.h"
#include "models/pagination_result.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// The integration packages: one page of a game's public packages or of the user's own, and
// submitting and deleting one.
class CloudServerIntegrationApi {
public:
    explicit CloudServerIntegrationApi(ApiService& api) : m_api(api) {}

    // Query in this order: "currentPage", "pageSize", "isManage", then "nestId" and "keyword"
    // only when not empty. An answer without a body, a null or false body is an empty page; an
    // object is read as a page (one unreadable package fails it); any other body fails with a
    // type error.
    QCoro::Task<PaginationResult<Integration>> getIntegration(qint64 page, qint64 pageSize, QString gameId,
                                                              bool isManage = false, QString keyword = {});
    // The id goes into the path as one checked segment.
    QCoro::Task<> deletePackage(QString id);
    QCoro::Task<> submitPackage(UploadIntegrationFormData form);

private:
    ApiService& m_api;
};

} // namespace orvo
