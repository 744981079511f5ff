#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// What the backend answers to a room's creation and to a look-up by room number: the values the
// online-play session needs to join.
struct RoomJoinAnswer {
    QString gameRoomId;
    Json node; // the room's network-node configuration, passed on unchanged
    QString nwid;

    static RoomJoinAnswer fromJson(const Json& j);
};

} // namespace orvo
