#include "api/sys/sys_version_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<std::vector<VersionRecord>> SysVersionApi::getVersionRecord() {
    return readBody(m_api.get(QStringLiteral("/sysVersion/getVersionRecord")), [](const Json& body) {
        std::vector<VersionRecord> out;
        if (body.is_array())
            for (const Json& item : body)
                out.push_back(VersionRecord::fromJson(item));
        return out;
    });
}

} // namespace orvo
