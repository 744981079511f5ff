#include "api/cloud_server/cloud_server_cycle_api.h"

#include "api/channel/json_list.h"
#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QList<ServerCycle> readCycles(const Json& body) {
    return body.is_array() ? readJsonList<ServerCycle>(body, "the billing cycles") : QList<ServerCycle>{};
}

} // namespace

QCoro::Task<QList<ServerCycle>> CloudServerCycleApi::getCycleList() {
    return readBody(m_api.get(QStringLiteral("/cloudServerCycle/getCycleList")), &readCycles);
}

} // namespace orvo
