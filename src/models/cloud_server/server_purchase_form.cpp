#include "models/cloud_server/server_purchase_form.h"

namespace orvo {

ServerPurchaseForm ServerPurchaseForm::copyWith(const Changes& c) const {
    ServerPurchaseForm form = *this;
    if (c.autoRenew)
        form.autoRenew = *c.autoRenew;
    if (c.buyNum)
        form.buyNum = *c.buyNum;
    if (c.eggId)
        form.eggId = c.eggId;
    if (c.integrationId)
        form.integrationId = c.integrationId;
    if (c.packageType)
        form.packageType = *c.packageType;
    if (c.payType)
        form.payType = *c.payType;
    if (c.serverCycleId)
        form.serverCycleId = *c.serverCycleId;
    if (c.serverName)
        form.serverName = *c.serverName;
    if (c.serverPackageId)
        form.serverPackageId = *c.serverPackageId;
    if (c.userCouponId)
        form.userCouponId = c.userCouponId->isEmpty() ? std::nullopt : c.userCouponId;
    return form;
}

Json ServerPurchaseForm::toJson() const {
    Json j{{"nestId", nestId},
           {"serverName", serverName},
           {"serverPackageId", serverPackageId},
           {"packageType", packageType},
           {"serverCycleId", serverCycleId},
           {"buyNum", buyNum},
           {"autoRenew", autoRenew},
           {"payType", payType}};
    if (packageType == QLatin1String("egg") && eggId)
        j["eggId"] = *eggId;
    else if (packageType == QLatin1String("integration") && integrationId)
        j["integrationId"] = *integrationId;
    if (userCouponId && !userCouponId->isEmpty())
        j["userCouponId"] = *userCouponId;
    return j;
}

} // namespace orvo
