#include "api/cloud_server/user_coupon_api.h"

#include "api/channel/json_list.h"
#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<QList<UserCoupon>> UserCouponApi::getCoupons() {
    return readBody(m_api.get(QStringLiteral("/userCoupon/getCoupons")), [](const Json& body) {
        return body.is_array() ? readJsonList<UserCoupon>(body, "the coupons") : QList<UserCoupon>{};
    });
}

} // namespace orvo
