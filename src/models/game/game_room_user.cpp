#include "models/game/game_room_user.h"

namespace orvo {

namespace {

std::optional<qint64> latencyOf(const Json& j) {
    const auto it = j.find("latency");
    if (it == j.end())
        return std::nullopt;
    if (it->is_number_integer() || it->is_number_unsigned())
        return readOptInt(j, "latency");
    if (it->is_string()) {
        bool ok = false;
        const qint64 value = toQString(*it).toLongLong(&ok);
        return ok ? std::optional<qint64>(value) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

GameRoomUser GameRoomUser::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a room member should be an object but is ") + j.type_name());
    GameRoomUser u;
    if (hasValue(j, "virtualIp"))
        u.virtualIp = readIdText(j, "virtualIp");
    u.latency = latencyOf(j);
    u.isDirectMode = requireBool(j, "isDirectMode");
    const std::optional<qint64> king = readTruncatedInt(j, "isRoomKing");
    if (!king)
        throw JsonError("isRoomKing", "is missing");
    u.isRoomKing = *king;
    u.userId = readIdText(j, "userId");
    u.nickname = requireString(j, "nickname");
    u.nicknameCode = requireString(j, "nicknameCode");
    u.headPortrait = requireString(j, "headPortrait");
    u.isOnline = readOptBool(j, "isOnline");
    return u;
}

Json GameRoomUser::toJson() const {
    return Json{{"virtualIp", jsonOrNull(virtualIp)},
                {"latency", jsonOrNull(latency)},
                {"isDirectMode", isDirectMode},
                {"isRoomKing", isRoomKing},
                {"userId", userId},
                {"nickname", nickname},
                {"nicknameCode", nicknameCode},
                {"headPortrait", headPortrait},
                {"isOnline", jsonOrNull(isOnline)}};
}

GameRoomUser GameRoomUser::copyWith(std::optional<qint64> newLatency, bool newIsDirectMode) const {
    GameRoomUser copy = *this;
    copy.latency = newLatency;
    copy.isDirectMode = newIsDirectMode;
    return copy;
}

} // namespace orvo
