#pragma once

#include "models/game/game_room_chat.h"
#include "models/pagination_result.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// A game room's chat: its history page by page, and posting an entry.
class GameRoomChatApi {
public:
    explicit GameRoomChatApi(ApiService& api) : m_api(api) {}

    static constexpr int kPageSize = 50;

    // Page `pageNumber` (from 1) of the room's chat; isNested means more pages follow. An answer
    // without a body is an empty last page.
    QCoro::Task<PaginationResult<GameRoomChat>> getGameRoomChat(int pageNumber, QString roomId);
    // Posts `content` as a "text" entry. A system line (isSystem) is posted by background work,
    // which reports its own failure: it never raises the error toast.
    QCoro::Task<> sendMessage(QString content, QString roomId, bool isSystem = false);

private:
    ApiService& m_api;
};

} // namespace orvo
