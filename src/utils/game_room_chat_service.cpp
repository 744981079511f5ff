#include "utils/game_room_chat_service.h"

namespace orvo {

QCoro::Task<> GameRoomChatService::sendMessage(QString roomId, Json ops, ChatSendSteps::Show onLocal,
                                               ChatSendSteps::Show onUpdate) {
    // A copy of the client, held by the send itself: the send may outlive the page that started it.
    ChatSendSteps::Post post = [chat = m_chat](QString targetId, QString content, QString) mutable {
        return chat.sendMessage(std::move(content), std::move(targetId));
    };
    return ChatSendSteps::send(std::move(roomId), std::move(ops), std::move(onLocal), std::move(onUpdate),
                               std::move(post));
}

} // namespace orvo
