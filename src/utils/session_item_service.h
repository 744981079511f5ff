#pragma once

#include "api/friend/friend_record_api.h"
#include "utils/chat_send_steps.h"

#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;

// The send of the conversation pages: the optimistic steps of every chat host, posting through
// the conversation's message endpoint as a "text" message. Holds no state beside its client.
class SessionItemService {
public:
    explicit SessionItemService(ApiService& api) : m_records(api) {}

    static SessionItemService& instance();

    QCoro::Task<> sendMessage(Json ops, ChatSendSteps::Show onLocal, ChatSendSteps::Show onUpdate,
                              QString sessionId);

private:
    FriendRecordApi m_records;
};

} // namespace orvo
