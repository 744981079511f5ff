#include "models/cloud_server/server_renew_form.h"

namespace orvo {

Json ServerRenewForm::toJson() const {
    Json j{
        {"serverId", serverId}, {"serverCycleId", serverCycleId}, {"buyNum", buyNum}, {"payType", payType}};
    if (userCouponId && !userCouponId->isEmpty())
        j["userCouponId"] = *userCouponId;
    return j;
}

} // namespace orvo
