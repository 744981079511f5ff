#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// A discount the backend granted the signed-in user, for hosted-server orders. The first six keys
// are required texts; "useRules" (HTML) may be absent or null.
struct UserCoupon {
    QString id; // sent as "userCouponId"
    QString validEnd;
    QString createTime;
    QString title;
    QString condition;      // "nothing": no condition
    QString discountAmount; // yuan, a decimal text
    std::optional<QString> useRules;

    static UserCoupon fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
