#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// A game room found by its share code: what joining its network needs.
struct SharedRoomInfo {
    QString id;
    QString password;
    QString node; // the network node's address
    QString nwid; // the virtual network's id

    // "id" is required (text or number); the others read as empty when absent or null.
    static SharedRoomInfo fromJson(const Json& j);
};

} // namespace orvo
