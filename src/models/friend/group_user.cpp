#include "models/friend/group_user.h"

namespace orvo {

GroupUser GroupUser::fromJson(const Json& j) {
    GroupUser u;
    u.role = readOptString(j, "role");
    u.userId = requireString(j, "userId");
    u.nickname = requireString(j, "nickname");
    u.nicknameCode = requireString(j, "nicknameCode");
    u.headPortrait = readOptString(j, "headPortrait");
    u.online = readBool(j, "online");
    return u;
}

Json GroupUser::toJson() const {
    Json j{{"role", jsonOrNull(role)},
           {"userId", userId},
           {"nickname", nickname},
           {"nicknameCode", nicknameCode}};
    if (headPortrait)
        j["headPortrait"] = *headPortrait;
    j["online"] = online;
    return j;
}

} // namespace orvo
