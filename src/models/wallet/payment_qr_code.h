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

    // Absent or null keys give the defaults; a key of another kind (a number for a text, a text or
    // a fraction for the period, a period beyond the int range) throws JsonError.
    static PaymentQRCode fromJson(const Json& j);
    Json toJson() const;
    // The form diagnostics print: whether there is a code and the period, never the code or the
    // order number.
    QString toText() const;
};

} // namespace orvo
