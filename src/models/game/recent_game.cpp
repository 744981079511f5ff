#include "models/game/recent_game.h"

namespace orvo {

RecentGame RecentGame::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a recent game should be an object but is ") + j.type_name());
    return RecentGame{requireString(j, "gameId"), requireString(j, "gameTitle"), requireString(j, "icon"),
                      requireString(j, "gameClassId")};
}

Json RecentGame::toJson() const {
    return Json{{"gameId", gameId}, {"gameTitle", gameTitle}, {"icon", icon}, {"gameClassId", gameClassId}};
}

GameInfo RecentGame::toGameInfo() const {
    return GameInfo{gameId, gameTitle, icon, QString(), 0, 0};
}

} // namespace orvo
