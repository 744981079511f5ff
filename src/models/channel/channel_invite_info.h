#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// An invitation to a channel server, as the invitation page hands it to the running client.
struct ChannelInviteInfo {
    QString id;
    QString channelId;
    QString channelSonId;
    QString code;
    QString userId;
    QString nickname;
    QString headPortrait;
    QString channelName;
    QString channelIcon;
    qint64 channelOnlineNum = 0;
    qint64 channelNum = 0;

    // Every key is required: the nine texts and the two counts (any number, truncated). A missing,
    // null or mistyped key throws JsonError naming it.
    static ChannelInviteInfo fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
