#include "api/game/game_room_users_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QList<GameRoomUser> readMembers(const Json& body) {
    if (!body.is_array())
        throw JsonError("body", std::string("the members should be a list but are ") + body.type_name());
    QList<GameRoomUser> members;
    members.reserve(qsizetype(body.size()));
    for (const Json& member : body)
        members.append(GameRoomUser::fromJson(member));
    return members;
}

Json keepBody(const Json& body) {
    return body;
}

} // namespace

QCoro::Task<QList<GameRoomUser>> GameRoomUsersApi::getGameRoomUsers(QString gameRoomId) {
    const Json query{{"gameRoomId", gameRoomId}};
    return readBody(m_api.get(QStringLiteral("/gameRoomUsers/getGameRoomUsers"), query), &readMembers);
}

QCoro::Task<> GameRoomUsersApi::removeUser(QString gameRoomId, QString userId) {
    const Json body{{"gameRoomId", gameRoomId}, {"userId", userId}};
    return discardBody(m_api.post(QStringLiteral("/gameRoomUsers/removeUser"), body));
}

QCoro::Task<Json> GameRoomUsersApi::exitRoom() {
    return readBody(m_api.post(QStringLiteral("/gameRoomUsers/exitRoom")), &keepBody);
}

} // namespace orvo
