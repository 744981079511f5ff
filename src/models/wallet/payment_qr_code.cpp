#include "models/wallet/payment_qr_code.h"

#include <limits>

namespace orvo {

PaymentQRCode PaymentQRCode::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a payment order should be an object but is ") + j.type_name());
    PaymentQRCode p;
    p.logoSrc = readString(j, "logoSrc");
    p.qrCode = readString(j, "qrCode");
    const qint64 period = readInt(j, "refreshSecond", 60);
    if (period < std::numeric_limits<int>::min() || period > std::numeric_limits<int>::max())
        throw JsonError("refreshSecond", "is out of range");
    p.refreshSecond = static_cast<int>(period);
    p.orderNo = readString(j, "orderNo");
    return p;
}

Json PaymentQRCode::toJson() const {
    return Json{
        {"logoSrc", logoSrc}, {"qrCode", qrCode}, {"refreshSecond", refreshSecond}, {"orderNo", orderNo}};
}

QString PaymentQRCode::toText() const {
    return QStringLiteral("PaymentQRCode(qrCode: %1, refreshSecond: %2)")
        .arg(qrCode.isEmpty() ? QStringLiteral("[空]") : QStringLiteral("[有效二维码]"))
        .arg(refreshSecond);
}

} // namespace orvo
