#include "models/game/shared_room_info.h"

namespace orvo {

namespace {

qint64 requireCount(const Json& j, const char* key) {
    const std::optional<qint64> value = readTruncatedInt(j, key);
    if (!value)
        throw JsonError(key, "is missing");
    return *value;
}

} // namespace

SharedRoomInfo SharedRoomInfo::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a shared room should be an object but is ") + j.type_name());
    SharedRoomInfo r;
    r.id = requireIdText(j, "id");
    r.gameRoomName = requireString(j, "gameRoomName");
    r.maxHeadcount = requireCount(j, "maxHeadcount");
    r.joinCount = requireCount(j, "joinCount");
    r.roomNo = requireString(j, "roomNo");
    r.password = readOptString(j, "password");
    r.gameName = requireString(j, "gameName");
    r.gameIcon = requireString(j, "gameIcon");
    r.nickname = requireString(j, "nickname");
    r.nicknameCode = requireString(j, "nicknameCode");
    r.headPortrait = requireString(j, "headPortrait");
    r.nwid = requireString(j, "nwid");
    const auto node = j.find("node");
    if (node == j.end())
        throw JsonError("node", "is missing");
    r.node = *node;
    return r;
}

Json SharedRoomInfo::toJson() const {
    return Json{{"id", id},
                {"gameRoomName", gameRoomName},
                {"maxHeadcount", maxHeadcount},
                {"joinCount", joinCount},
                {"roomNo", roomNo},
                {"password", jsonOrNull(password)},
                {"gameName", gameName},
                {"gameIcon", gameIcon},
                {"nickname", nickname},
                {"nicknameCode", nicknameCode},
                {"headPortrait", headPortrait},
                {"nwid", nwid},
                {"node", node}};
}

QString SharedRoomInfo::toString() const {
    return QStringLiteral(
               "SharedRoomInfo{id: %1, gameRoomName: %2, maxHeadcount: %3, joinCount: %4, roomNo: %5, "
               "gameName: %6, gameIcon: %7, nickname: %8, nicknameCode: %9, ")
               .arg(id, gameRoomName, QString::number(maxHeadcount), QString::number(joinCount), roomNo,
                    gameName, gameIcon, nickname, nicknameCode) +
           QStringLiteral("headPortrait: %1, nwid: %2, node: %3}")
               .arg(headPortrait, nwid, dumpJsonText(node));
}

} // namespace orvo
