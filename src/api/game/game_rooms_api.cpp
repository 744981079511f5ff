#include "api/game/game_rooms_api.h"

#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

namespace {

Json passwordValue(const std::optional<QString>& password) {
    return password ? Json(*password) : Json(nullptr);
}

PaginationResult<GameRoom> readRoomPage(const Json& body) {
    return PaginationResult<GameRoom>::fromJson(requireBodyObject(body, "the room page"),
                                                &GameRoom::fromJson);
}

RoomTotal readRoomTotal(const Json& body) {
    return RoomTotal::fromJson(requireBodyObject(body, "the room totals"));
}

RoomJoinAnswer readJoinAnswer(const Json& body) {
    return RoomJoinAnswer::fromJson(requireBodyObject(body, "the join answer"));
}

Json readObject(const Json& body) {
    return requireBodyObject(body, "the answer");
}

Json keepBody(const Json& body) {
    return body;
}

GameRoomInfo readRoomInfo(const Json& body) {
    return GameRoomInfo::fromJson(requireBodyObject(body, "the room"));
}

SharedRoomInfo readSharedRoom(const Json& body) {
    return SharedRoomInfo::fromJson(requireBodyObject(body, "the shared room"));
}

} // namespace

QCoro::Task<PaginationResult<GameRoom>> GameRoomsApi::getRoomPage(QString gameId, bool gameRoomNoPwd,
                                                                  PaginationParams params) {
    Json query = params.toJson();
    query["gameId"] = gameId;
    query["gameRoomNoPwd"] = gameRoomNoPwd;
    return readBody(m_api.get(QStringLiteral("/gameRooms/roomPage"), query), &readRoomPage);
}

QCoro::Task<RoomTotal> GameRoomsApi::getRoomTotal(QString gameId) {
    return readBody(m_api.get(QStringLiteral("/gameRooms/getRoomTotal/") + apiPathSegment(gameId)),
                    &readRoomTotal);
}

QCoro::Task<RoomJoinAnswer> GameRoomsApi::createRoom(QString gameId, qint64 maxHeadcount, QString nodeId,
                                                     QString password, QString title) {
    const Json body{{"nodeId", nodeId},
                    {"gameId", gameId},
                    {"title", title},
                    {"maxHeadcount", maxHeadcount},
                    {"password", password}};
    return readBody(m_api.post(QStringLiteral("/gameRooms/createRoom"), body), &readJoinAnswer);
}

QCoro::Task<RoomJoinAnswer> GameRoomsApi::getRoomByRoomNo(QString roomNo, std::optional<QString> password) {
    const Json query{{"roomNo", roomNo}, {"password", passwordValue(password)}};
    return readBody(m_api.get(QStringLiteral("/gameRooms/getRoomByRoomNo"), query), &readJoinAnswer);
}

QCoro::Task<> GameRoomsApi::joinRoomVerify(QString gameRoomId, std::optional<QString> password) {
    const Json body{{"gameRoomId", gameRoomId}, {"password", passwordValue(password)}};
    return discardBody(m_api.post(QStringLiteral("/gameRooms/joinRoomVerify"), body));
}

QCoro::Task<> GameRoomsApi::joinRoom(QString gameRoomId, std::optional<QString> password,
                                     QString zeroTierId) {
    const Json body{
        {"gameRoomId", gameRoomId}, {"zeroTierId", zeroTierId}, {"password", passwordValue(password)}};
    return discardBody(m_api.post(QStringLiteral("/gameRooms/joinRoom"), body));
}

QCoro::Task<> GameRoomsApi::initJoinRoom(QString gameRoomId, std::optional<QString> password,
                                         QString zeroTierId) {
    const Json body{
        {"gameRoomId", gameRoomId}, {"zeroTierId", zeroTierId}, {"password", passwordValue(password)}};
    return discardBody(m_api.post(QStringLiteral("/gameRooms/initJoinRoom"), body));
}

QCoro::Task<Json> GameRoomsApi::onReady(QString gameRoomId, QString virtualIp) {
    const Json body{{"gameRoomId", gameRoomId}, {"virtualIp", virtualIp}};
    return readBody(m_api.post(QStringLiteral("/gameRooms/onReady"), body), &readObject);
}

QCoro::Task<Json> GameRoomsApi::initGameRooms() {
    return readBody(m_api.get(QStringLiteral("/gameRooms/initGameRooms")), &keepBody);
}

QCoro::Task<GameRoomInfo> GameRoomsApi::getRoomInfo(QString gameRoomId) {
    const Json query{{"gameRoomId", gameRoomId}};
    return readBody(m_api.get(QStringLiteral("/gameRooms/getRoomInfo"), query), &readRoomInfo);
}

QCoro::Task<SharedRoomInfo> GameRoomsApi::getRoomInfoByShareCode(QString roomShareCode) {
    const Json query{{"roomShareCode", roomShareCode}};
    return readBody(m_api.get(QStringLiteral("/gameRooms/getRoomInfoByShareCode"), query), &readSharedRoom);
}

QCoro::Task<> GameRoomsApi::updateRoom(QString gameRoomId, qint64 maxHeadcount,
                                       std::optional<QString> password, QString title) {
    const Json body{{"gameRoomId", gameRoomId},
                    {"title", title},
                    {"password", passwordValue(password)},
                    {"maxHeadcount", maxHeadcount}};
    return discardBody(m_api.post(QStringLiteral("/gameRooms/updateRoom"), body));
}

QCoro::Task<> GameRoomsApi::kingTransfer(QString gameRoomId, QString userId) {
    const Json body{{"gameRoomId", gameRoomId}, {"userId", userId}};
    return discardBody(m_api.post(QStringLiteral("/gameRooms/kingTransfer"), body));
}

QCoro::Task<> GameRoomsApi::setAllowJoin(QString gameRoomId, bool isAllowJoin) {
    const Json body{{"gameRoomId", gameRoomId}, {"isAllowJoin", isAllowJoin}};
    return discardBody(m_api.post(QStringLiteral("/gameRooms/allowJoinSetting"), body));
}

} // namespace orvo
