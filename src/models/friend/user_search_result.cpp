#include "models/friend/user_search_result.h"

namespace orvo {

UserSearchResult UserSearchResult::fromJson(const Json& j) {
    UserSearchResult r;
    r.id = requireString(j, "id");
    r.nickname = requireString(j, "nickname");
    r.nicknameCode = readOptString(j, "nicknameCode");
    r.headPortrait = readOptString(j, "headPortrait");
    r.background = readOptString(j, "background");
    r.online = readBool(j, "online");
    return r;
}

Json UserSearchResult::toJson() const {
    Json j{{"id", id}, {"nickname", nickname}};
    if (nicknameCode)
        j["nicknameCode"] = *nicknameCode;
    if (headPortrait)
        j["headPortrait"] = *headPortrait;
    if (background)
        j["background"] = *background;
    j["online"] = online;
    return j;
}

} // namespace orvo
