#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// One blocked user of the signed-in user's blacklist. `id` names the entry (unblocking sends
// it), `beUserId` the blocked user. Every field is required text.
struct UserBlacklist {
    QString id;
    QString userId;
    QString beUserId;
    QString createTime; // ISO-8601, as sent
    QString nickname;
    QString nicknameCode; // may be empty
    QString headPortrait; // empty: no picture

    static UserBlacklist fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
