#include "api/game/game_rooms_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<SharedRoomInfo> GameRoomsApi::getRoomInfoByShareCode(QString roomShareCode) {
    return readBody(m_api.get(QStringLiteral("/gameRooms/getRoomInfoByShareCode"),
                              Json{{"roomShareCode", roomShareCode}}),
                    &SharedRoomInfo::fromJson);
}

QCoro::Task<> GameRoomsApi::joinRoomVerify(QString gameRoomId, QString password) {
    return discardBody(m_api.post(QStringLiteral("/gameRooms/joinRoomVerify"),
                                  Json{{"gameRoomId", gameRoomId}, {"password", password}}));
}

} // namespace orvo
