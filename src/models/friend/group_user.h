#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// One member of a group conversation.
struct GroupUser {
    std::optional<QString> role;
    QString userId;
    QString nickname;
    QString nicknameCode; // shown under the nickname
    std::optional<QString> headPortrait;
    bool online = false;

    // "userId", "nickname" and "nicknameCode" are required: missing, null or of another kind
    // raises JsonError naming the key.
    static GroupUser fromJson(const Json& j);
    // "headPortrait" is written only when present.
    Json toJson() const;

    bool operator==(const GroupUser&) const = default;
};

} // namespace orvo
