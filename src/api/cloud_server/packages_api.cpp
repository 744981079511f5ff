#include "api/cloud_server/packages_api.h"

#include "api/channel/json_list.h"
#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QList<ServerPackage> readPackages(const Json& body) {
    return body.is_array() ? readJsonList<ServerPackage>(body, "the packages") : QList<ServerPackage>{};
}

} // namespace

QCoro::Task<QList<ServerPackage>> PackagesApi::getPackages(QString nestId, qint64 nodeId) {
    Json query = Json::object();
    query["nodeId"] = QString::number(nodeId);
    query["nestId"] = nestId;
    return readBody(m_api.get(QStringLiteral("/cloudServerPackage/getPackages"), std::move(query)),
                    &readPackages);
}

} // namespace orvo
