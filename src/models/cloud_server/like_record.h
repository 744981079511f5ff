#pragma once

#include "foundation/json.h"

namespace orvo {

// The signed-in user's own vote on an integration package; a missing, null or mistyped value
// takes its default.
struct LikeRecord {
    qint64 like = 0;
    bool isLike = false;
    qint64 step = 0;
    bool isStep = false;

    static LikeRecord fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
