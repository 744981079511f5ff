#include "models/user.h"

namespace orvo {

// Provisional reader; the session work replaces it with the full rules.
User User::fromJson(const Json& j) {
    User u;
    u.id = readString(j, "id");
    u.phone = readString(j, "phone");
    u.nickname = readString(j, "nickname");
    u.nicknameCode = readString(j, "nicknameCode");
    u.headPortrait = readString(j, "headPortrait");
    u.background = readString(j, "background");
    u.introduction = readString(j, "introduction");
    u.state = readString(j, "state");
    u.inviteCode = readString(j, "inviteCode");
    u.token = readString(j, "token");
    u.isOnline = readBool(j, "isOnline");
    return u;
}

Json User::toJson() const {
    return Json{{"id", id},           {"phone", phone},       {"nickname", nickname},
                {"nicknameCode", nicknameCode}, {"headPortrait", headPortrait}, {"background", background},
                {"introduction", introduction}, {"state", state}, {"inviteCode", inviteCode},
                {"token", token},     {"createTime", createTime.toString(Qt::ISODate)},
                {"updateTime", updateTime.toString(Qt::ISODate)}, {"isOnline", isOnline}};
}

} // namespace orvo
