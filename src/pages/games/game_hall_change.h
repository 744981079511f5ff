#pragma once

#include "foundation/json.h"
#include "models/game/game_room.h"

#include <QList>
#include <QString>

namespace orvo {

// The filters and totals of the rooms list of one game, and how a "game_hall_change" push changes
// the list and the totals. The push
// body is {"type", "gameId", "gameRoomItem", "gameRoomId", "roomTotal"}; ids compare through their
// text form (a number as its digits). A push of another game changes nothing.
struct GameHall {
    QString gameId;
    QString searchText;      // as typed; pushed new rooms must contain it, trimmed and lower-cased
    bool noPassword = false; // pushed new rooms must have no password
    QList<GameRoom> rooms;
    qint64 roomCount = 0;
    qint64 playerCount = 0;

    // Whether the list shows `room` at all: the search narrows the list as it narrows pushed rooms.
    bool matches(const GameRoom& room) const;

    // Applies the push. "roomTotal" sets each count that reads as a whole number, whatever the type;
    // "createRoom" puts a matching room at the top (one already listed is replaced there),
    // "deleteRoom" removes the room, "updateRoom" and "exitRoom" replace a listed room in place.
    // An item that cannot be read changes no room. Answers whether `rooms` changed.
    bool apply(const Json& body, QList<GameRoom>& rooms);
};

} // namespace orvo
