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
    // The order's QR code; the record's defaults when the answer has no data.
    QCoro::Task<PaymentQRCode> balanceRecharge(QString payType, double rechargeAmount);

private:
    ApiService& m_api;
};

} // namespace orvo
