#pragma once

#include "models/game/shared_room_info.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// Game rooms: finding a room by its share code and the join check.
class GameRoomsApi {
public:
    explicit GameRoomsApi(ApiService& api) : m_api(api) {}

    QCoro::Task<SharedRoomInfo> getRoomInfoByShareCode(QString roomShareCode);
    // Answers nothing; a refused join fails as every call.
    QCoro::Task<> joinRoomVerify(QString gameRoomId, QString password);

private:
    ApiService& m_api;
};

} // namespace orvo
