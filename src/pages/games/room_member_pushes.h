#pragma once

#include "foundation/json.h"

namespace orvo {

class RoomMembersModel;

// How the pushes about a room's members change the members the room page shows. Each applies
// one push body to the model; the page runs them for every push of their type, whatever room id
// the body names (the backend sends them to the room's members only).
namespace room_member_pushes {

// "game_king_latency" {"userId", "latency", "isDirectMode" (absent: direct)}: that member's
// latency and path. A body that is not of these kinds, or names nobody listed, changes nothing.
void applyLatency(RoomMembersModel& members, const Json& body);
// "game_user_join_room", a whole member: it replaces the member of the same user id where it
// stands, or is appended. Throws JsonError for a member that cannot be read.
void applyJoin(RoomMembersModel& members, const Json& body);
// "game_user_exit_room" {"id"}: every member of that user id (a number as its digits) leaves.
// Throws JsonError for a body that is no object.
void applyExit(RoomMembersModel& members, const Json& body);
// "game_king_transfer" {"userId"}: that member becomes the only owner and moves to the front; a
// user not listed leaves the room without an owner. Throws JsonError without a text "userId".
void applyKingTransfer(RoomMembersModel& members, const Json& body);

} // namespace room_member_pushes

} // namespace orvo
