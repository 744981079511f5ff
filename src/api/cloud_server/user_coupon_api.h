#pragma once

#include "models/cloud_server/user_coupon.h"

#include <QCoro/QCoroTask>
#include <QList>

namespace orvo {

class ApiService;

// The signed-in user's coupons for hosted-server orders.
class UserCouponApi {
public:
    explicit UserCouponApi(ApiService& api) : m_api(api) {}

    // A list body is read coupon by coupon (one that cannot be read fails the list); any other
    // body (absent, false, an object) is no coupons.
    QCoro::Task<QList<UserCoupon>> getCoupons();

private:
    ApiService& m_api;
};

} // namespace orvo
