#include "api/game/game_room_chat_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

PaginationResult<GameRoomChat> readChatPage(const Json& body) {
    if (carriesNoData(body))
        return {};
    return PaginationResult<GameRoomChat>::fromJson(requireBodyObject(body, "the room chat page"),
                                                    &GameRoomChat::fromJson);
}

} // namespace

QCoro::Task<PaginationResult<GameRoomChat>> GameRoomChatApi::getGameRoomChat(int pageNumber, QString roomId) {
    const Json query{{"gameRoomId", roomId}, {"currentPage", pageNumber}, {"pageSize", kPageSize}};
    return readBody(m_api.get(QStringLiteral("/gameRoomChat/getGameRoomChat"), query), &readChatPage);
}

QCoro::Task<> GameRoomChatApi::sendMessage(QString content, QString roomId, bool isSystem) {
    const Json body{{"gameRoomId", roomId}, {"content", content}, {"type", "text"}, {"isSystem", isSystem}};
    const auto feedback = isSystem ? ApiService::Feedback::Quiet : ApiService::Feedback::Toast;
    return discardBody(m_api.post(QStringLiteral("/gameRoomChat/sendMessage"), body, feedback));
}

} // namespace orvo
