#include "models/game/hot_game.h"

namespace orvo {

HotGame HotGame::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a game should be an object but is ") + j.type_name());
    HotGame g;
    g.id = requireString(j, "id");
    g.title = requireString(j, "title");
    g.icon = requireString(j, "icon");
    g.background = requireString(j, "background");
    g.summary = requireString(j, "summary");
    g.introduction = requireString(j, "introduction");
    g.gameClassId = requireString(j, "gameClassId");
    g.hot = lenientInt(j, "hot", 0);
    g.nowPlayNum = lenientInt(j, "nowPlayNum", 0);
    return g;
}

Json HotGame::toJson() const {
    return Json{{"id", id},
                {"title", title},
                {"icon", icon},
                {"background", background},
                {"summary", summary},
                {"introduction", introduction},
                {"gameClassId", gameClassId},
                {"hot", hot},
                {"nowPlayNum", nowPlayNum}};
}

GameInfo HotGame::toGameInfo() const {
    return GameInfo{id, title, icon, introduction, nowPlayNum, hot};
}

CarouselGameItem HotGame::toCarouselItem() const {
    return CarouselGameItem{id, title, summary, background, gameClassId};
}

} // namespace orvo
