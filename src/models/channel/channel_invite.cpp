#include "models/channel/channel_invite.h"

#include "foundation/iso_time.h"
#include "models/sys/record_readers.h"

namespace orvo {

ChannelInvite ChannelInvite::fromJson(const Json& j) {
    ChannelInvite i;
    i.id = requireString(j, "id");
    i.channelId = requireString(j, "channelId");
    i.code = requireString(j, "code");
    i.expireTime = requireIsoDateTime(j, "expireTime");
    i.acceptNum = requireTruncatedInt(j, "acceptNum");
    i.disabled = requireBool(j, "disabled");
    i.createTime = requireIsoDateTime(j, "createTime");
    i.userId = requireString(j, "userId");
    i.nickname = readOptString(j, "nickname");
    i.nicknameCode = readOptString(j, "nicknameCode");
    i.headPortrait = readOptString(j, "headPortrait");
    i.channelSonName = readOptString(j, "channelSonName");
    i.channelSonType = readOptString(j, "channelSonType");
    return i;
}

Json ChannelInvite::toJson() const {
    return Json{{"id", id},
                {"channelId", channelId},
                {"code", code},
                {"expireTime", formatIsoDateTime(expireTime)},
                {"acceptNum", acceptNum},
                {"disabled", disabled},
                {"createTime", formatIsoDateTime(createTime)},
                {"userId", userId},
                {"nickname", jsonOrNull(nickname)},
                {"nicknameCode", jsonOrNull(nicknameCode)},
                {"headPortrait", jsonOrNull(headPortrait)},
                {"channelSonName", jsonOrNull(channelSonName)},
                {"channelSonType", jsonOrNull(channelSonType)}};
}

} // namespace orvo
