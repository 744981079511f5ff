#pragma once

#include "models/sys/version_record.h"

#include <QCoro/QCoroTask>
#include <vector>

namespace orvo {

class ApiService;

// The client's versions: released versions with their notes (and the update check).
class SysVersionApi {
public:
    explicit SysVersionApi(ApiService& api) : m_api(api) {}

    // Every released version in the order received; an empty list for a body that is not a list.
    // One unreadable record fails the whole call.
    QCoro::Task<std::vector<VersionRecord>> getVersionRecord();

private:
    ApiService& m_api;
};

} // namespace orvo
