#pragma once

#include "models/sys/server_process_info.h"

#include <QCoro/QCoroTask>
#include <vector>

namespace orvo {

class ApiService;

// The programs the backend watches for the activity report.
class SysProcessApi {
public:
    explicit SysProcessApi(ApiService& api) : m_api(api) {}

    // The watched programs in the order received; an empty list for a body that is not a list.
    QCoro::Task<std::vector<ServerProcessInfo>> getProcess();

private:
    ApiService& m_api;
};

} // namespace orvo
