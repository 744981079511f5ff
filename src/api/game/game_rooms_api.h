#pragma once

#include "foundation/json.h"
#include "models/game/game_room.h"
#include "models/game/game_room_info.h"
#include "models/game/room_join_answer.h"
#include "models/game/room_total.h"
#include "models/game/shared_room_info.h"
#include "models/pagination_params.h"
#include "models/pagination_result.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace orvo {

class ApiService;

// Every request about game rooms ("/gameRooms/…"). Nothing is kept between calls. Envelope
// failures reach the caller as ApiException (the API client has shown its toast); an answer that
// cannot be read fails with JsonError and no toast. A password (std::nullopt: the room has
// none) goes out as the query text "null" or JSON null; it is never written to a diagnostic line.
class GameRoomsApi {
public:
    explicit GameRoomsApi(ApiService& api) : m_api(api) {}

    // The rooms of a game; `gameRoomNoPwd` asks for rooms without a password only.
    QCoro::Task<PaginationResult<GameRoom>> getRoomPage(QString gameId, bool gameRoomNoPwd,
                                                        PaginationParams params);
    QCoro::Task<RoomTotal> getRoomTotal(QString gameId);
    QCoro::Task<RoomJoinAnswer> createRoom(QString gameId, qint64 maxHeadcount, QString nodeId,
                                           QString password, QString title);
    QCoro::Task<RoomJoinAnswer> getRoomByRoomNo(QString roomNo, std::optional<QString> password);
    // Succeeds when the backend admits the user to the room.
    QCoro::Task<> joinRoomVerify(QString gameRoomId, std::optional<QString> password);
    // `zeroTierId`: the local network node's address.
    QCoro::Task<> joinRoom(QString gameRoomId, std::optional<QString> password, QString zeroTierId);
    // The same, when the session rejoins the user's room after start-up or sign-in.
    QCoro::Task<> initJoinRoom(QString gameRoomId, std::optional<QString> password, QString zeroTierId);
    // The owner link: {"roomKingIp", "zeroUid", "gameId"}.
    QCoro::Task<Json> onReady(QString gameRoomId, QString virtualIp);
    // The room the user is still in ({"gameRoomId", "node", "nwid", "password"}), or true when none.
    QCoro::Task<Json> initGameRooms();
    QCoro::Task<GameRoomInfo> getRoomInfo(QString gameRoomId);
    QCoro::Task<SharedRoomInfo> getRoomInfoByShareCode(QString roomShareCode);
    QCoro::Task<> updateRoom(QString gameRoomId, qint64 maxHeadcount, std::optional<QString> password,
                             QString title);
    QCoro::Task<> kingTransfer(QString gameRoomId, QString userId);
    QCoro::Task<> setAllowJoin(QString gameRoomId, bool isAllowJoin);

private:
    ApiService& m_api;
};

} // namespace orvo
