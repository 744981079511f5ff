#pragma once

#include "models/user/process_submit_data.h"

#include <QCoro/QCoroTask>
#include <vector>

namespace orvo {

class ApiService;

// The signed-in user's activity report.
class UserProcessApi {
public:
    explicit UserProcessApi(ApiService& api) : m_api(api) {}

    // Posts the running watched programs as a JSON array in list order (an empty array tells the
    // backend that none runs).
    QCoro::Task<> submitProcess(std::vector<ProcessSubmitData> entries);

private:
    ApiService& m_api;
};

} // namespace orvo
