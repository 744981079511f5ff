#include "models/game/room_join_answer.h"

namespace orvo {

RoomJoinAnswer RoomJoinAnswer::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a join answer should be an object but is ") + j.type_name());
    RoomJoinAnswer a;
    a.gameRoomId = requireIdText(j, "gameRoomId");
    a.node = j.value("node", Json());
    a.nwid = requireString(j, "nwid");
    return a;
}

} // namespace orvo
