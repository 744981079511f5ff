#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>

namespace orvo {

// One item a chat message draws. `type` is "text" (the JSON text of a delta op list),
// "channel_invite" or "game_invite" (the JSON text of the invitation); any other kind draws
// nothing but stays in the record.
struct ChatMessageContent {
    QString type;
    QString content;
    QDateTime createTime; // shown as the row's hover time
    bool showTime = true; // every builder sets it; the view does not read it

    bool operator==(const ChatMessageContent&) const = default;

    // {"type", "content", "createTime" (ISO-8601), "showTime"}.
    Json toJson() const;
};

} // namespace orvo
