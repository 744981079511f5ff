#include "api/friend/friend_record_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

PaginationResult<FriendRecord> readRecordPage(const Json& body) {
    if (carriesNoData(body))
        return {};
    return PaginationResult<FriendRecord>::fromJson(requireBodyObject(body, "the message page"),
                                                    &FriendRecord::fromJson);
}

} // namespace

QCoro::Task<PaginationResult<FriendRecord>> FriendRecordApi::getFriendRecords(int page, QString sessionId) {
    const Json query{{"sessionId", sessionId}, {"currentPage", page}, {"pageSize", kPageSize}};
    return readBody(m_api.get(QStringLiteral("/friendRecord/getFriendRecord"), query), &readRecordPage);
}

QCoro::Task<> FriendRecordApi::sendMessage(QString content, QString sessionId, QString type) {
    const Json body{{"sessionId", sessionId}, {"content", content}, {"type", type}};
    return discardBody(m_api.post(QStringLiteral("/friendRecord/doSend"), body));
}

} // namespace orvo
