#include "models/channel/channel_invite_info.h"

#include "models/sys/record_readers.h"

namespace orvo {

ChannelInviteInfo ChannelInviteInfo::fromJson(const Json& j) {
    ChannelInviteInfo i;
    i.id = requireString(j, "id");
    i.channelId = requireString(j, "channelId");
    i.channelSonId = requireString(j, "channelSonId");
    i.code = requireString(j, "code");
    i.userId = requireString(j, "userId");
    i.nickname = requireString(j, "nickname");
    i.headPortrait = requireString(j, "headPortrait");
    i.channelName = requireString(j, "channelName");
    i.channelIcon = requireString(j, "channelIcon");
    i.channelOnlineNum = requireTruncatedInt(j, "channelOnlineNum");
    i.channelNum = requireTruncatedInt(j, "channelNum");
    return i;
}

Json ChannelInviteInfo::toJson() const {
    return Json{{"id", id},
                {"channelId", channelId},
                {"channelSonId", channelSonId},
                {"code", code},
                {"userId", userId},
                {"nickname", nickname},
                {"headPortrait", headPortrait},
                {"channelName", channelName},
                {"channelIcon", channelIcon},
                {"channelOnlineNum", channelOnlineNum},
                {"channelNum", channelNum}};
}

} // namespace orvo
