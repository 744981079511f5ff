#pragma once

#include <QString>

namespace orvo {

struct FriendAsk;

// The relative time of a friend request: its `createTime` by DateFormatter::getTimelineDate on
// the context's clock. A time that does not read as a date-time is shown as it came.
QString friendlyTime(const FriendAsk& ask);

} // namespace orvo
