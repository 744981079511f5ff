#pragma once

#include "models/user/user_property.h"
#include "models/wallet/payment_qr_code.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// The signed-in user's wallet: balance summary and the recharge order.
class UserPropertyApi {
public:
    explicit UserPropertyApi(ApiService& api) : m_api(api) {}

    // Balance and rebate "0" and an empty phone when the answer has no data.
    QCoro::Task<UserProperty> getProperty();
    // The order's QR code; the record's defaults when the answer has no data. `rechargeAmount` is
    // the JSON number read from the amount's text and goes out as it is: an integer stays an
    // integer (50), a number with a point stays a float (50.0).
    QCoro::Task<PaymentQRCode> balanceRecharge(QString payType, Json rechargeAmount);

private:
    ApiService& m_api;
};

} // namespace orvo
