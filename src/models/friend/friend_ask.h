#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// One friend request. `nickname`, `nicknameCode` and `headPortrait` describe the other user of
// the request: the sender on the received list, the addressee on the sent one.
struct FriendAsk {
    QString id; // sent back when the request is answered
    QString userId;
    QString userIdTo;
    QString state; // "wait", "ok" or "refuse"; other values are shown without a control
    QString content;
    QString createTime; // ISO-8601, as sent
    QString nickname;
    QString nicknameCode;
    std::optional<QString> headPortrait;

    static FriendAsk fromJson(const Json& j);
    // The keys in the reader's order; "headPortrait" only when set.
    Json toJson() const;
};

} // namespace orvo
