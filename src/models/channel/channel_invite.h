#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvo {

// One invitation code of a server, as the server's invitation settings list it.
struct ChannelInvite {
    QString id; // the inviteId that voids it
    QString channelId;
    QString code;
    QDateTime expireTime;
    qint64 acceptNum = 0; // users who joined with it
    bool disabled = false;
    QDateTime createTime;
    QString userId; // its creator
    std::optional<QString> nickname;
    std::optional<QString> nicknameCode;
    std::optional<QString> headPortrait;
    std::optional<QString> channelSonName;
    std::optional<QString> channelSonType; // "text" or "voice"

    // The first eight keys are required (counts as any number, truncated); the creator's and
    // the sub-channel's texts may be missing or null. A wrong key throws JsonError naming it.
    static ChannelInvite fromJson(const Json& j);
    Json toJson() const; // the same 13 keys in the same order
};

} // namespace orvo
