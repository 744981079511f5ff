#include "models/wallet/pay_notice.h"

namespace orvo {

PayNotice PayNotice::read(const Json& body) {
    PayNotice notice;
    if (!body.is_object())
        return notice;
    const auto state = body.find("state");
    notice.paid = state != body.end() && state->is_string() && state->get_ref<const std::string&>() == "ok";
    if (hasValue(body, "orderNo"))
        notice.orderNo = readIdText(body, "orderNo");
    return notice;
}

} // namespace orvo
