#include "models/cloud_server/user_coupon.h"

namespace orvo {

UserCoupon UserCoupon::fromJson(const Json& j) {
    UserCoupon c;
    c.id = requireString(j, "id");
    c.validEnd = requireString(j, "validEnd");
    c.createTime = requireString(j, "createTime");
    c.title = requireString(j, "title");
    c.condition = requireString(j, "condition");
    c.discountAmount = requireString(j, "discountAmount");
    c.useRules = readOptString(j, "useRules");
    return c;
}

Json UserCoupon::toJson() const {
    return Json{{"id", id},
                {"validEnd", validEnd},
                {"createTime", createTime},
                {"title", title},
                {"condition", condition},
                {"discountAmount", discountAmount},
                {"useRules", jsonOrNull(useRules)}};
}

} // namespace orvo
