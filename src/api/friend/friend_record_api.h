#pragma once

#include "models/friend/friend_record.h"
#include "models/pagination_result.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// The messages of a conversation: its history page by page, and sending one. Holds no state.
class FriendRecordApi {
public:
    explicit FriendRecordApi(ApiService& api) : m_api(api) {}

    static constexpr int kPageSize = 50;

    // Page `page` (from 1, the newest messages first); isNested means older pages follow. An
    // answer without a body is an empty last page; any other body that is not an object raises.
    QCoro::Task<PaginationResult<FriendRecord>> getFriendRecords(int page, QString sessionId);
    // Completes once the server accepted the message. `type` is "text", "channel_invite" or
    // "game_invite".
    QCoro::Task<> sendMessage(QString content, QString sessionId, QString type);

private:
    ApiService& m_api;
};

} // namespace orvo
