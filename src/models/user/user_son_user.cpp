#include "models/user/user_son_user.h"

#include <cmath>

namespace orvo {

double UserSonUser::toDouble(const Json& value) {
    if (value.is_number()) {
        const double d = value.get<double>();
        return std::isfinite(d) ? d : 0.0;
    }
    if (value.is_string()) {
        bool ok = false;
        const double d = QString::fromStdString(value.get_ref<const std::string&>()).trimmed().toDouble(&ok);
        return ok && std::isfinite(d) ? d : 0.0;
    }
    return 0.0;
}

UserSonUser UserSonUser::fromJson(const Json& j) {
    UserSonUser u;
    u.id = requireString(j, "id");
    u.nickname = requireString(j, "nickname");
    u.nicknameCode = requireString(j, "nicknameCode");
    u.headPortrait = requireString(j, "headPortrait");
    u.createTime = requireString(j, "createTime");
    u.totalRebate = toDouble(j.value("totalRebate", Json()));
    return u;
}

Json UserSonUser::toJson() const {
    return Json{{"id", id},
                {"nickname", nickname},
                {"nicknameCode", nicknameCode},
                {"headPortrait", headPortrait},
                {"createTime", createTime},
                {"totalRebate", totalRebate}};
}

} // namespace orvo
