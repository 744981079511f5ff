#include "utils/session_item_service.h"

#include "app/app_context.h"

namespace orvo {

SessionItemService& SessionItemService::instance() {
    return AppContext::current().get<SessionItemService>();
}

QCoro::Task<> SessionItemService::sendMessage(Json ops, ChatSendSteps::Show onLocal,
                                              ChatSendSteps::Show onUpdate, QString sessionId) {
    FriendRecordApi* records = &m_records;
    ChatSendSteps::Post post = [records](QString target, QString content, QString type) {
        return records->sendMessage(std::move(content), std::move(target), std::move(type));
    };
    return ChatSendSteps::send(std::move(sessionId), std::move(ops), std::move(onLocal), std::move(onUpdate),
                               std::move(post));
}

} // namespace orvo
