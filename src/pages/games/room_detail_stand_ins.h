#pragma once

// What the room page hands to the room's sharing, editing, game path, launch and invitation
// features, and where it keeps its view choice, until those are built: each entry point is one
// function (or class) here, so each can be replaced where it stands. The dialogs name what
// would happen and with which room.
#include "models/game/game_room_info.h"
#include "models/game/game_room_user.h"

#include <QString>

class QWidget;

namespace orvo::room_stand_ins {

// Stores the share suffix, builds the room's share text from the slogan and copies it.
void shareRoom(QWidget* context, const GameRoomInfo& room, const QString& slogan, const QString& suffix);
// The edit dialog of the room.
void editRoom(QWidget* context, const GameRoomInfo& room);
// The dialog of the game's program path and arguments.
void setGamePath(QWidget* context, const GameRoomInfo& room);
// Starts the room's game.
void launchGame(QWidget* context, const GameRoomInfo& room);
// The friend invitation dialog of the room, with its owner.
void inviteFriends(QWidget* context, const GameRoomInfo& room, const GameRoomUser& owner);

// The stored choice between cards (true) and the table: held in memory for now, cards at first.
class ViewModeStore {
public:
    bool loadViewMode() const { return m_cards; }
    void saveViewMode(bool cards) { m_cards = cards; }

private:
    bool m_cards = true;
};

} // namespace orvo::room_stand_ins
