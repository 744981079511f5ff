#include "models/user/user_rebate_record.h"

#include "models/user/user_son_user.h"

namespace orvo {

UserRebateRecord UserRebateRecord::fromJson(const Json& j) {
    UserRebateRecord r;
    r.userId = requireString(j, "userId");
    r.nickname = requireString(j, "nickname");
    r.headPortrait = requireString(j, "headPortrait");
    r.nicknameCode = requireString(j, "nicknameCode");
    r.inviteRatio = UserSonUser::toDouble(j.value("inviteRatio", Json()));
    r.rebateAmount = UserSonUser::toDouble(j.value("rebateAmount", Json()));
    r.useType = requireString(j, "useType");
    r.createTime = requireString(j, "createTime");
    return r;
}

Json UserRebateRecord::toJson() const {
    return Json{{"userId", userId},
                {"nickname", nickname},
                {"headPortrait", headPortrait},
                {"nicknameCode", nicknameCode},
                {"inviteRatio", inviteRatio},
                {"rebateAmount", rebateAmount},
                {"useType", useType},
                {"createTime", createTime}};
}

} // namespace orvo
