#include "api/cloud_server/nodes_api.h"

#include "api/channel/json_list.h"
#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QList<ProcessorNode> readNodes(const Json& body) {
    return body.is_array() ? readJsonList<ProcessorNode>(body, "the nodes") : QList<ProcessorNode>{};
}

} // namespace

QCoro::Task<QList<ProcessorNode>> NodesApi::getNodes(bool isUpgrade) {
    return readBody(
        m_api.get(QStringLiteral("/nodes/getNodes"), Json{{"isUpgrade", isUpgrade ? "true" : "false"}}),
        &readNodes);
}

} // namespace orvo
