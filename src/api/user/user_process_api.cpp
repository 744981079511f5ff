#include "api/user/user_process_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

Json entriesJson(const std::vector<ProcessSubmitData>& entries) {
    Json body = Json::array();
    for (const ProcessSubmitData& entry : entries)
        body.push_back(entry.toJson());
    return body;
}

} // namespace

QCoro::Task<> UserProcessApi::submitProcess(std::vector<ProcessSubmitData> entries) {
    // Background work every 30 s: a failure is the caller's diagnostic line, never a toast.
    return discardBody(m_api.post(QStringLiteral("/userProcess/subProcess"), entriesJson(entries),
                                  ApiService::Feedback::Quiet));
}

} // namespace orvo
