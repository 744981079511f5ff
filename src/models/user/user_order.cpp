#include "models/user/user_order.h"

#include "foundation/iso_time.h"

namespace orvo {

UserOrder UserOrder::fromJson(const Json& j) {
    UserOrder o;
    o.id = requireString(j, "id");
    o.orderNo = requireString(j, "orderNo");
    o.amount = requireString(j, "amount");
    o.payType = requireString(j, "payType");
    o.useType = requireString(j, "useType");
    o.subject = requireString(j, "subject");
    o.state = requireString(j, "state");
    o.createTime = requireIsoDateTime(j, "createTime");
    return o;
}

Json UserOrder::toJson() const {
    return Json{{"id", id},           {"orderNo", orderNo},
                {"amount", amount},   {"payType", payType},
                {"useType", useType}, {"subject", subject},
                {"state", state},     {"createTime", formatIsoDateTime(createTime)}};
}

} // namespace orvo
