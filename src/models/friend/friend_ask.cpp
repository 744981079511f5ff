#include "models/friend/friend_ask.h"

namespace orvo {

FriendAsk FriendAsk::fromJson(const Json& j) {
    FriendAsk a;
    a.id = requireString(j, "id");
    a.userId = requireString(j, "userId");
    a.userIdTo = requireString(j, "userIdTo");
    a.state = requireString(j, "state");
    a.content = requireString(j, "content");
    a.createTime = requireString(j, "createTime");
    a.nickname = requireString(j, "nickname");
    a.nicknameCode = requireString(j, "nicknameCode");
    a.headPortrait = readOptString(j, "headPortrait");
    return a;
}

Json FriendAsk::toJson() const {
    Json j{{"id", id},           {"userId", userId},           {"userIdTo", userIdTo},
           {"state", state},     {"content", content},         {"createTime", createTime},
           {"nickname", nickname}, {"nicknameCode", nicknameCode}};
    if (headPortrait)
        j["headPortrait"] = *headPortrait;
    return j;
}

} // namespace orvo
