#include "pages/games/room_member_pushes.h"

#include "widgets/game/room_members_model.h"

#include <algorithm>

namespace orvo::room_member_pushes {

void applyLatency(RoomMembersModel& members, const Json& body) {
    if (!body.is_object())
        return;
    const auto userId = body.find("userId");
    const auto latency = body.find("latency");
    const auto direct = body.find("isDirectMode");
    if (userId == body.end() || !userId->is_string() || latency == body.end() ||
        !latency->is_number_integer())
        return;
    if (direct != body.end() && !direct->is_boolean() && !direct->is_null())
        return;
    const int row = members.rowOf(toQString(*userId));
    if (row < 0)
        return;
    const bool isDirect = direct == body.end() || direct->is_null() || direct->get<bool>();
    members.replaceMember(row, members.member(row).copyWith(latency->get<qint64>(), isDirect));
}

void applyJoin(RoomMembersModel& members, const Json& body) {
    GameRoomUser joined = GameRoomUser::fromJson(body);
    const int row = members.rowOf(joined.userId);
    if (row >= 0)
        members.replaceMember(row, std::move(joined));
    else
        members.appendMember(std::move(joined));
}

void applyExit(RoomMembersModel& members, const Json& body) {
    if (!body.is_object())
        throw JsonError("body", "is not an object");
    if (!hasValue(body, "id"))
        return;
    const QString id = readIdText(body, "id");
    members.removeMembers([&id](const GameRoomUser& m) { return m.userId == id; });
}

void applyKingTransfer(RoomMembersModel& members, const Json& body) {
    if (!body.is_object())
        throw JsonError("body", "is not an object");
    const QString owner = requireString(body, "userId");
    QList<GameRoomUser> list = members.members();
    for (GameRoomUser& m : list)
        m.isRoomKing = m.userId == owner ? 1 : 0;
    const auto first =
        std::find_if(list.begin(), list.end(), [](const GameRoomUser& m) { return m.isOwner(); });
    if (first != list.end() && first != list.begin())
        list.move(int(first - list.begin()), 0);
    members.setMembers(std::move(list));
}

} // namespace orvo::room_member_pushes
