#pragma once

#include "models/cloud_server/processor_node.h"

#include <QCoro/QCoroTask>
#include <QList>

namespace orvo {

class ApiService;

// The processor nodes: those for a purchase, or with `isUpgrade` those an upgrade may move to. A
// list body is read node by node (one unreadable node fails the list); any other body is none.
class NodesApi {
public:
    explicit NodesApi(ApiService& api) : m_api(api) {}

    QCoro::Task<QList<ProcessorNode>> getNodes(bool isUpgrade);

private:
    ApiService& m_api;
};

} // namespace orvo
