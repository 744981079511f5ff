#include "models/channel/channel_invite_record.h"

#include "foundation/iso_time.h"

namespace orvo {

namespace {

bool readMemberFlag(const Json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end())
        return false;
    if (it->is_boolean())
        return it->get<bool>();
    if (it->is_number())
        return it->get<double>() == 1.0;
    return false;
}

} // namespace

ChannelInviteRecord ChannelInviteRecord::fromJson(const Json& j) {
    ChannelInviteRecord r;
    r.id = requireString(j, "id");
    r.userId = requireString(j, "userId");
    r.nickname = readOptString(j, "nickname");
    r.nicknameCode = readOptString(j, "nicknameCode");
    r.headPortrait = requireString(j, "headPortrait");
    r.activeTime = readOptIsoDateTime(j, "activeTime");
    r.joinTime = requireIsoDateTime(j, "joinTime");
    r.isInChannel = readMemberFlag(j, "isInChannel");
    r.isOnline = readBool(j, "isOnline");
    return r;
}

Json ChannelInviteRecord::toJson() const {
    return Json{{"id", id},
                {"userId", userId},
                {"nickname", jsonOrNull(nickname)},
                {"nicknameCode", jsonOrNull(nicknameCode)},
                {"headPortrait", headPortrait},
                {"activeTime", activeTime ? Json(formatIsoDateTime(*activeTime)) : Json(nullptr)},
                {"joinTime", formatIsoDateTime(joinTime)},
                {"isInChannel", isInChannel},
                {"isOnline", isOnline}};
}

} // namespace orvo
