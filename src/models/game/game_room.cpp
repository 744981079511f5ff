#include "models/game/game_room.h"

namespace orvo {

GameRoom GameRoom::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a room should be an object but is ") + j.type_name());
    if (!hasValue(j, "id"))
        throw JsonError("id", "is missing");
    GameRoom r;
    r.id = readIdText(j, "id");
    r.roomNo = readString(j, "roomNo");
    r.title = readString(j, "title");
    r.maxHeadcount = readInt(j, "maxHeadcount");
    r.joinCount = readInt(j, "joinCount");
    r.isPublic = readInt(j, "isPublic");
    r.isAllowJoin = readBool(j, "isAllowJoin");
    if (hasValue(j, "isPassword"))
        r.isPassword = readIdText(j, "isPassword");
    r.nickname = readString(j, "nickname");
    r.nicknameCode = readString(j, "nicknameCode");
    r.headPortrait = readString(j, "headPortrait");
    r.route = readOptString(j, "route");
    return r;
}

Json GameRoom::toJson() const {
    return Json{{"id", id},
                {"roomNo", roomNo},
                {"title", title},
                {"maxHeadcount", maxHeadcount},
                {"joinCount", joinCount},
                {"isPublic", isPublic},
                {"isAllowJoin", isAllowJoin},
                {"isPassword", isPassword},
                {"nickname", nickname},
                {"nicknameCode", nicknameCode},
                {"headPortrait", headPortrait},
                {"route", jsonOrNull(route)}};
}

} // namespace orvo
