#include "models/channel/channel_user.h"

#include "models/channel/record_lists.h"
#include "models/shared_texts.h"
#include "models/sys/record_readers.h"

namespace orvo {

namespace channel {

ChannelRole ChannelRole::fromJson(const Json& j) {
    return ChannelRole{requireString(j, "id"), readOptString(j, "roleName"), readOptString(j, "roleMark")};
}

Json ChannelRole::toJson() const {
    return Json{{"id", id}, {"roleName", jsonOrNull(roleName)}, {"roleMark", jsonOrNull(roleMark)}};
}

ChannelUserRole ChannelUserRole::fromJson(const Json& j) {
    ChannelUserRole r;
    r.id = requireString(j, "id");
    r.channelUserId = readOptString(j, "channelUserId");
    r.roleId = readOptString(j, "roleId");
    r.channelRole = ChannelRole::fromJson(requireObject(j, "channelRole"));
    return r;
}

Json ChannelUserRole::toJson() const {
    return Json{{"id", id},
                {"channelUserId", jsonOrNull(channelUserId)},
                {"roleId", jsonOrNull(roleId)},
                {"channelRole", channelRole.toJson()}};
}

} // namespace channel

ChannelUserInfo ChannelUserInfo::fromJson(const Json& j) {
    return ChannelUserInfo{requireString(j, "id"), readOptString(j, "nickname"),
                           readOptString(j, "nicknameCode"), requireString(j, "headPortrait")};
}

Json ChannelUserInfo::toJson() const {
    return Json{{"id", id},
                {"nickname", jsonOrNull(nickname)},
                {"nicknameCode", jsonOrNull(nicknameCode)},
                {"headPortrait", headPortrait}};
}

ChannelUser ChannelUser::fromJson(const Json& j) {
    ChannelUser u;
    u.id = requireString(j, "id");
    u.channelId = readOptString(j, "channelId");
    u.userId = readOptString(j, "userId");
    u.isCreate = requireBool(j, "isCreate");
    u.user = ChannelUserInfo::fromJson(requireObject(j, "user"));
    u.channelUserRoles = requireRecordList<channel::ChannelUserRole>(j, "channelUserRoles");
    u.online = requireBool(j, "online");
    u.channelUserProcess = readOptString(j, "channelUserProcess");
    return u;
}

void ChannelUser::shareTexts(SharedTexts& texts) {
    texts.share(channelId);
    if (userId == user.id)
        user.id = *userId;
    texts.share(channelUserProcess);
    for (channel::ChannelUserRole& role : channelUserRoles) {
        if (role.channelUserId == id)
            role.channelUserId = id;
        texts.share(role.roleId);
        if (role.channelRole.id == role.roleId)
            role.channelRole.id = *role.roleId;
        else
            texts.share(role.channelRole.id);
        texts.share(role.channelRole.roleName);
        texts.share(role.channelRole.roleMark);
    }
}

Json ChannelUser::toJson() const {
    return Json{{"id", id},
                {"channelId", jsonOrNull(channelId)},
                {"userId", jsonOrNull(userId)},
                {"isCreate", isCreate},
                {"user", user.toJson()},
                {"channelUserRoles", recordListJson(channelUserRoles)},
                {"online", online},
                {"channelUserProcess", jsonOrNull(channelUserProcess)}};
}

ChannelUserResponse ChannelUserResponse::fromJson(const Json& j) {
    ChannelUserResponse r;
    r.list = requireRecordList<ChannelUser>(j, "list");
    r.isNested = requireBool(j, "isNested");
    r.totalCount = requireTruncatedInt(j, "totalCount");
    r.totalPages = requireTruncatedInt(j, "totalPages");
    return r;
}

Json ChannelUserResponse::toJson() const {
    return Json{{"list", recordListJson(list)},
                {"isNested", isNested},
                {"totalCount", totalCount},
                {"totalPages", totalPages}};
}

} // namespace orvo
