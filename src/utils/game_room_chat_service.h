#pragma once

#include "api/game/game_room_chat_api.h"
#include "utils/chat_send_steps.h"

namespace orvo {

// The sender of a game room's chat: the optimistic send steps with the room's POST.
class GameRoomChatService {
public:
    explicit GameRoomChatService(ApiService& api) : m_chat(api) {}

    // Without a signed-in user nothing is shown and nothing is sent. Nothing escapes.
    QCoro::Task<> sendMessage(QString roomId, Json ops, ChatSendSteps::Show onLocal,
                              ChatSendSteps::Show onUpdate);

private:
    GameRoomChatApi m_chat;
};

} // namespace orvo
