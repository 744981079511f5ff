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
    return discardBody(m_api.post(QStringLiteral("/userProcess/subProcess"), entriesJson(entries)));
}

} // namespace orvo
