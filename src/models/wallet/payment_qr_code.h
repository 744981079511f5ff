#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// One payment order: the QR code to scan and how long it stays valid.
struct PaymentQRCode {
    QString logoSrc;
    QString qrCode;
    int refreshSecond = 60;
    QString orderNo;

    static PaymentQRCode fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
