#include "models/game/game_room_info.h"

namespace orvo {

namespace {

// A count as a number (a real one cut toward zero) or a whole-number text; anything else is 0.
qint64 countOf(const Json& j, const char* key) {
    if (const std::optional<qint64> number = readTruncatedInt(j, key, WrongKind::Ignore))
        return *number;
    return lenientInt(j, key, 0);
}

} // namespace

GameRoomInfo GameRoomInfo::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a room should be an object but is ") + j.type_name());
    GameRoomInfo r;
    r.id = readIdText(j, "id");
    r.gameRoomName = readOptString(j, "gameRoomName");
    r.maxHeadcount = countOf(j, "maxHeadcount");
    r.roomNo = readOptString(j, "roomNo");
    r.roomShareCode = readIdText(j, "roomShareCode");
    r.isAllowJoin = readOptBool(j, "isAllowJoin");
    r.gameId = readIdText(j, "gameId");
    r.gameName = readOptString(j, "gameName");
    r.gameIcon = readOptString(j, "gameIcon");
    r.gameBackground = readOptString(j, "gameBackground");
    r.gameSummary = readOptString(j, "gameSummary");
    r.gameIntroduction = readOptString(j, "gameIntroduction");
    r.gameTutorialAddress = readOptString(j, "gameTutorialAddress");
    r.nodeName = readOptString(j, "nodeName");
    r.joinUserTotal = countOf(j, "joinUserTotal");
    return r;
}

Json GameRoomInfo::toJson() const {
    Json j = Json::object();
    const auto optional = [&j](const char* key, const auto& value) {
        if (value)
            j[key] = *value;
    };
    j["id"] = id;
    optional("gameRoomName", gameRoomName);
    j["maxHeadcount"] = maxHeadcount;
    optional("roomNo", roomNo);
    j["roomShareCode"] = roomShareCode;
    optional("isAllowJoin", isAllowJoin);
    j["gameId"] = gameId;
    optional("gameName", gameName);
    optional("gameIcon", gameIcon);
    optional("gameBackground", gameBackground);
    optional("gameSummary", gameSummary);
    optional("gameIntroduction", gameIntroduction);
    optional("gameTutorialAddress", gameTutorialAddress);
    optional("nodeName", nodeName);
    j["joinUserTotal"] = joinUserTotal;
    return j;
}

QString GameRoomInfo::toString() const {
    const auto text = [](const std::optional<QString>& v) { return v ? *v : QStringLiteral("null"); };
    const QString allowJoin = isAllowJoin ? (*isAllowJoin ? QStringLiteral("true") : QStringLiteral("false"))
                                          : QStringLiteral("null");
    return QStringLiteral("GameRoomInfo{id: %1, gameRoomName: %2, maxHeadcount: %3, roomNo: %4, "
                          "roomShareCode: %5, isAllowJoin: %6, gameId: %7, gameName: %8, gameIcon: %9, ")
               .arg(id, text(gameRoomName), QString::number(maxHeadcount), text(roomNo), roomShareCode,
                    allowJoin, gameId, text(gameName), text(gameIcon)) +
           QStringLiteral(
               "gameBackground: %1, gameSummary: %2, gameIntroduction: %3, gameTutorialAddress: %4, "
               "nodeName: %5, joinUserTotal: %6}")
               .arg(text(gameBackground), text(gameSummary), text(gameIntroduction),
                    text(gameTutorialAddress), text(nodeName), QString::number(joinUserTotal));
}

} // namespace orvo
