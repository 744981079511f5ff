#include "api/sys/sys_process_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<std::vector<ServerProcessInfo>> SysProcessApi::getProcess() {
    // Background work: a failure is the caller's diagnostic line, never a toast.
    return readBody(m_api.get(QStringLiteral("/sysProcess/getProcess"), nullptr, ApiService::Feedback::Quiet),
                    [](const Json& body) {
                        std::vector<ServerProcessInfo> out;
                        if (body.is_array())
                            for (const Json& item : body)
                                out.push_back(ServerProcessInfo::fromJson(item));
                        return out;
                    });
}

} // namespace orvo
