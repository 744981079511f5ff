#include "models/channel/channel_user_setting.h"

#include "models/channel/record_lists.h"
#include "models/sys/record_readers.h"

namespace orvo {

ChannelUserRole ChannelUserRole::fromJson(const Json& j) {
    return ChannelUserRole{requireString(j, "id"), requireString(j, "channelUserId"),
                           requireString(j, "roleId"),
                           ChannelRole::fromJson(requireObject(j, "channelRole"))};
}

Json ChannelUserRole::toJson() const {
    return Json{{"id", id},
                {"channelUserId", channelUserId},
                {"roleId", roleId},
                {"channelRole", channelRole.toJson()}};
}

UserInfo UserInfo::fromJson(const Json& j) {
    return UserInfo{requireString(j, "id"), readOptString(j, "nickname"), readOptString(j, "nicknameCode"),
                    readOptString(j, "headPortrait"), requireBool(j, "online")};
}

Json UserInfo::toJson() const {
    return Json{{"id", id},
                {"nickname", jsonOrNull(nickname)},
                {"nicknameCode", jsonOrNull(nicknameCode)},
                {"headPortrait", jsonOrNull(headPortrait)},
                {"online", online}};
}

ChannelUserSetting ChannelUserSetting::fromJson(const Json& j) {
    ChannelUserSetting s;
    s.id = requireString(j, "id");
    s.channelId = requireString(j, "channelId");
    s.userId = requireString(j, "userId");
    s.activeTime = readOptString(j, "activeTime");
    s.createTime = requireString(j, "createTime");
    s.user = UserInfo::fromJson(requireObject(j, "user"));
    s.channelUserRoles = requireRecordList<ChannelUserRole>(j, "channelUserRoles");
    return s;
}

Json ChannelUserSetting::toJson() const {
    return Json{{"id", id},
                {"channelId", channelId},
                {"userId", userId},
                {"activeTime", jsonOrNull(activeTime)},
                {"createTime", createTime},
                {"user", user.toJson()},
                {"channelUserRoles", recordListJson(channelUserRoles)}};
}

ChannelUserSettingResponse ChannelUserSettingResponse::fromJson(const Json& j) {
    ChannelUserSettingResponse r;
    r.isNested = requireBool(j, "isNested");
    r.totalCount = requireTruncatedInt(j, "totalCount");
    r.totalPages = requireTruncatedInt(j, "totalPages");
    r.list = requireRecordList<ChannelUserSetting>(j, "list");
    return r;
}

Json ChannelUserSettingResponse::toJson() const {
    return Json{{"isNested", isNested},
                {"totalCount", totalCount},
                {"totalPages", totalPages},
                {"list", recordListJson(list)}};
}

} // namespace orvo
