#pragma once

#include "foundation/json.h"

#include <optional>

namespace orvo {

// How many rooms a game has open and how many players are in them.
struct RoomTotal {
    qint64 roomCount = 0;
    qint64 playerCount = 0;

    // Both counts required, each a number or a numeric text.
    static RoomTotal fromJson(const Json& j);
    // A count read through its text form: 12, 12.0 and "12" give 12; missing, null or anything
    // that is not a whole number gives none.
    static std::optional<qint64> countOf(const Json& j, const char* key);
};

} // namespace orvo
