#pragma once

#include "models/cloud_server/server_renew_form.h"
#include "models/wallet/payment_qr_code.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// The renewals of hosted servers: the price of a form, the order with its payment code, and
// paying an order from the balance.
class CloudServerRenewOrderApi {
public:
    explicit CloudServerRenewOrderApi(ApiService& api) : m_api(api) {}

    // The form's JSON form as query parameters, each value as text; the body as text (a text as
    // it is, any other value in its JSON form), never read as a binary number.
    QCoro::Task<QString> getRenewOrderPrice(ServerRenewForm form);
    // The body read as the order's code.
    QCoro::Task<PaymentQRCode> createRenewOrder(ServerRenewForm form);
    QCoro::Task<> balancePay(QString orderNo, QString code);

    // How getRenewOrderPrice reads its answer body.
    static QString priceText(const Json& body);

private:
    ApiService& m_api;
};

} // namespace orvo
