#pragma once

#include "models/cloud_server/server_cycle.h"

#include <QCoro/QCoroTask>
#include <QList>

namespace orvo {

class ApiService;

// The billing cycles. A list body is read cycle by cycle (one unreadable cycle fails the list);
// any other body is none.
class CloudServerCycleApi {
public:
    explicit CloudServerCycleApi(ApiService& api) : m_api(api) {}

    QCoro::Task<QList<ServerCycle>> getCycleList();

private:
    ApiService& m_api;
};

} // namespace orvo
