#include "utils/friendly_time.h"

#include "foundation/iso_time.h"
#include "models/friend/friend_ask.h"
#include "utils/date_formatter.h"

namespace orvo {

QString friendlyTime(const FriendAsk& ask) {
    const std::optional<QDateTime> time = tryParseIsoDateTime(ask.createTime);
    return time ? DateFormatter::getTimelineDate(*time) : ask.createTime;
}

} // namespace orvo
