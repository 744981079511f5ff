#include "models/channel/channel_son_role_user.h"

#include "models/channel/record_lists.h"
#include "models/sys/record_readers.h"

namespace orvo {

ChannelSonRoleUser ChannelSonRoleUser::fromJson(const Json& j) {
    return ChannelSonRoleUser{requireString(j, "id"), requireString(j, "userId"),
                              requireString(j, "nickname"), requireString(j, "nicknameCode"),
                              requireString(j, "headPortrait")};
}

Json ChannelSonRoleUser::toJson() const {
    return Json{{"id", id},
                {"userId", userId},
                {"nickname", nickname},
                {"nicknameCode", nicknameCode},
                {"headPortrait", headPortrait}};
}

ChannelSonRoleUserResult ChannelSonRoleUserResult::fromJson(const Json& j) {
    ChannelSonRoleUserResult r;
    r.list = requireRecordList<ChannelSonRoleUser>(j, "list");
    r.isNested = requireBool(j, "isNested");
    r.totalCount = requireTruncatedInt(j, "totalCount");
    r.totalPages = requireTruncatedInt(j, "totalPages");
    r.roleList = requireRecordList<ChannelRole>(j, "roleList");
    return r;
}

Json ChannelSonRoleUserResult::toJson() const {
    return Json{{"list", recordListJson(list)},
                {"isNested", isNested},
                {"totalCount", totalCount},
                {"totalPages", totalPages},
                {"roleList", recordListJson(roleList)}};
}

} // namespace orvo
