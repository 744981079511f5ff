#pragma once

#include "foundation/json.h"
#include "models/game/game_room_info.h"
#include "models/game/game_room_user.h"

namespace orvo {

// The "game_invite" chat content that invites to a room: its 14 keys in a fixed order, an absent
// room text as null, the two counts as integers. It names the room's owner, whoever sends it.
Json gameInviteContent(const GameRoomInfo& room, const GameRoomUser& owner);

} // namespace orvo
