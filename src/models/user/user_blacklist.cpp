#include "models/user/user_blacklist.h"

namespace orvo {

UserBlacklist UserBlacklist::fromJson(const Json& j) {
    UserBlacklist b;
    b.id = requireString(j, "id");
    b.userId = requireString(j, "userId");
    b.beUserId = requireString(j, "beUserId");
    b.createTime = requireString(j, "createTime");
    b.nickname = requireString(j, "nickname");
    b.nicknameCode = requireString(j, "nicknameCode");
    b.headPortrait = requireString(j, "headPortrait");
    return b;
}

Json UserBlacklist::toJson() const {
    return Json{{"id", id},
                {"userId", userId},
                {"beUserId", beUserId},
                {"createTime", createTime},
                {"nickname", nickname},
                {"nicknameCode", nicknameCode},
                {"headPortrait", headPortrait}};
}

} // namespace orvo
