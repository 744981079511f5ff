#include "models/user/user_info_response.h"

namespace orvo {

UserInfoResponse UserInfoResponse::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a profile should be an object but is ") + j.type_name());
    UserInfoResponse r;
    r.userInfo = User::fromJson(requireObject(j, "userInfo"));
    for (const Json& b : requireArray(j, "badgeList"))
        r.badgeList.push_back(UserBadge::fromJson(b));
    for (const Json& role : requireArray(j, "channelRoles"))
        r.channelRoles.push_back(ChannelRole::fromJson(role));
    if (hasValue(j, "process"))
        r.process = Process::fromJson(requireObject(j, "process"));
    return r;
}

Json UserInfoResponse::toJson() const {
    Json badges = Json::array();
    for (const auto& b : badgeList)
        badges.push_back(b.toJson());
    Json roles = Json::array();
    for (const auto& role : channelRoles)
        roles.push_back(role.toJson());
    return Json{{"userInfo", userInfo.toJson()},
                {"badgeList", badges},
                {"channelRoles", roles},
                {"process", process ? process->toJson() : Json(nullptr)}};
}

} // namespace orvo
