#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// One friend of the signed-in user, as the friend lists return it. `sessionId` is the one-to-one
// conversation with the friend: the friend pages open it and the invitation pickers key on it.
struct FriendInfo {
    QString sessionId;
    QString userId;
    QString nickname;
    QString nicknameCode;
    std::optional<QString> headPortrait; // none: the default avatar
    std::optional<bool> isOnline;        // none: the list did not say

    // Required keys must hold text; optional ones may be missing or null. Raises JsonError
    // naming the key.
    static FriendInfo fromJson(const Json& j);
    // The keys in the reader's order; "headPortrait" always (null when absent), "isOnline" only
    // when known.
    Json toJson() const;
};

} // namespace orvo
