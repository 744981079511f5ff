#include "models/wallet/payment_qr_code.h"

namespace orvo {

PaymentQRCode PaymentQRCode::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a payment order should be an object but is ") + j.type_name());
    PaymentQRCode p;
    p.logoSrc = readString(j, "logoSrc");
    p.qrCode = readString(j, "qrCode");
    p.refreshSecond = static_cast<int>(readInt(j, "refreshSecond", 60));
    p.orderNo = readString(j, "orderNo");
    return p;
}

Json PaymentQRCode::toJson() const {
    return Json{
        {"logoSrc", logoSrc}, {"qrCode", qrCode}, {"refreshSecond", refreshSecond}, {"orderNo", orderNo}};
}

} // namespace orvo
