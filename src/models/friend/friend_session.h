#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// One conversation (one-to-one or group). Only the id is read here: it names the conversation
// in its route.
struct FriendSession {
    QString id;

    static FriendSession fromJson(const Json& j);
};

} // namespace orvo
