#include "models/friend/friend_info.h"

namespace orvo {

FriendInfo FriendInfo::fromJson(const Json& j) {
    FriendInfo f;
    f.sessionId = requireString(j, "sessionId");
    f.userId = requireString(j, "userId");
    f.nickname = requireString(j, "nickname");
    f.nicknameCode = requireString(j, "nicknameCode");
    f.headPortrait = readOptString(j, "headPortrait");
    f.isOnline = readOptBool(j, "isOnline");
    return f;
}

Json FriendInfo::toJson() const {
    Json j{{"sessionId", sessionId},
           {"userId", userId},
           {"nickname", nickname},
           {"nicknameCode", nicknameCode},
           {"headPortrait", headPortrait ? Json(*headPortrait) : Json()}};
    if (isOnline)
        j["isOnline"] = *isOnline;
    return j;
}

} // namespace orvo
