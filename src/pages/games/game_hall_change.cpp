#include "pages/games/game_hall_change.h"

#include "models/game/room_total.h"

namespace orvo {

namespace {

std::optional<GameRoom> readItem(const Json& body) {
    const auto item = body.find("gameRoomItem");
    if (item == body.end() || item->is_null())
        return std::nullopt;
    try {
        return GameRoom::fromJson(*item);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

bool GameHall::matches(const GameRoom& room) const {
    const QString search = searchText.trimmed().toLower();
    if (!search.isEmpty() && !room.title.toLower().contains(search) &&
        !room.roomNo.toLower().contains(search))
        return false;
    return !noPassword || room.isPassword == QLatin1String("0");
}

bool GameHall::apply(const Json& body, QList<GameRoom>& rooms) {
    if (!body.is_object() || !hasValue(body, "gameId") || readIdText(body, "gameId") != gameId)
        return false;
    const auto total = body.find("roomTotal");
    if (total != body.end() && total->is_object()) {
        roomCount = RoomTotal::countOf(*total, "roomCount").value_or(roomCount);
        playerCount = RoomTotal::countOf(*total, "playerCount").value_or(playerCount);
    }
    const QString type = readIdText(body, "type");
    if (type == QLatin1String("createRoom")) {
        const std::optional<GameRoom> room = readItem(body);
        if (!room || !matches(*room))
            return false;
        rooms.removeIf([&](const GameRoom& listed) { return listed.id == room->id; });
        rooms.prepend(*room);
        return true;
    }
    if (type == QLatin1String("deleteRoom")) {
        if (!hasValue(body, "gameRoomId"))
            return false;
        const QString id = readIdText(body, "gameRoomId");
        return rooms.removeIf([&](const GameRoom& listed) { return listed.id == id; }) > 0;
    }
    if (type == QLatin1String("updateRoom") || type == QLatin1String("exitRoom")) {
        const std::optional<GameRoom> room = readItem(body);
        if (!room)
            return false;
        for (GameRoom& listed : rooms)
            if (listed.id == room->id) {
                listed = *room;
                return true;
            }
    }
    return false;
}

} // namespace orvo
