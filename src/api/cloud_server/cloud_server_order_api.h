#pragma once

#include "models/cloud_server/server_purchase_form.h"
#include "models/wallet/payment_qr_code.h"

#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;

// The orders of new hosted servers: the price of a form, the order with its payment code, and
// paying an order from the balance.
class CloudServerOrderApi {
public:
    explicit CloudServerOrderApi(ApiService& api) : m_api(api) {}

    // The form's JSON form as query parameters, each value as text; the body as it comes.
    QCoro::Task<Json> getPrice(ServerPurchaseForm form);
    // An object body is the code; false, or any other body, gives the default code record (the
    // latter with one diagnostic line naming the body's kind, never its content).
    QCoro::Task<PaymentQRCode> createOrder(ServerPurchaseForm form);
    QCoro::Task<> balancePay(QString orderNo, QString code);

    // How createOrder reads its answer body.
    static PaymentQRCode readOrderCode(const Json& body);

private:
    ApiService& m_api;
};

} // namespace orvo
