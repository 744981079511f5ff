#include "api/cloud_server/cloud_server_renew_order_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

PaymentQRCode readCode(const Json& body) {
    return PaymentQRCode::fromJson(requireBodyObject(body, "the renewal order"));
}

} // namespace

QString CloudServerRenewOrderApi::priceText(const Json& body) {
    return body.is_string() ? toQString(body) : dumpJsonText(body);
}

QCoro::Task<QString> CloudServerRenewOrderApi::getRenewOrderPrice(ServerRenewForm form) {
    const Json query = form.toJson();
    return readBody(m_api.get(QStringLiteral("/cloudServerRenewOrder/getRenewOrderPrice"), query),
                    &priceText);
}

QCoro::Task<PaymentQRCode> CloudServerRenewOrderApi::createRenewOrder(ServerRenewForm form) {
    const Json body = form.toJson();
    return readBody(m_api.post(QStringLiteral("/cloudServerRenewOrder/createRenewOrder"), body), &readCode);
}

QCoro::Task<> CloudServerRenewOrderApi::balancePay(QString orderNo, QString code) {
    const Json body{{"orderNo", orderNo}, {"code", code}};
    return discardBody(m_api.post(QStringLiteral("/cloudServerRenewOrder/balancePay"), body));
}

} // namespace orvo
