#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvo {

// One user who joined a server with an invitation code.
struct ChannelInviteRecord {
    QString id;
    QString userId;
    std::optional<QString> nickname;
    std::optional<QString> nicknameCode;
    QString headPortrait;
    std::optional<QDateTime> activeTime;
    QDateTime joinTime;
    bool isInChannel = false; // still a member
    bool isOnline = false;

    // "id", "userId", "headPortrait" and "joinTime" are required. "isInChannel" is a truth value
    // taken as it is or a number that is true exactly when it equals 1; anything else is false.
    static ChannelInviteRecord fromJson(const Json& j);
    Json toJson() const; // the same 9 keys in the same order, a missing activeTime as null
};

} // namespace orvo
