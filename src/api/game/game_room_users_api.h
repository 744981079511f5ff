#pragma once

#include "foundation/json.h"
#include "models/game/game_room_user.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

namespace orvo {

class ApiService;

// The members of game rooms ("/gameRoomUsers/…"); failures as GameRoomsApi's.
class GameRoomUsersApi {
public:
    explicit GameRoomUsersApi(ApiService& api) : m_api(api) {}

    // In the backend's order; a body that is not a list, or one member that cannot be read, fails.
    QCoro::Task<QList<GameRoomUser>> getGameRoomUsers(QString gameRoomId);
    QCoro::Task<> removeUser(QString gameRoomId, QString userId);
    // Leaves the room the user is in; sends {}.
    QCoro::Task<Json> exitRoom();

private:
    ApiService& m_api;
};

} // namespace orvo
