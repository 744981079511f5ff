#pragma once

#include <QString>

namespace orvo {

// The way from the game centre into a game's rooms list: "/games/rooms/" + the game id (one path
// segment) with {"gameTitle", "gameClassId", "gameClassName"}, the class the rooms list leads
// back to.
void goToGameRooms(const QString& gameId, const QString& gameTitle, const QString& classId,
                   const QString& className);

} // namespace orvo
