#include "api/cloud_server/cloud_server_order_api.h"

#include "api/user/answer_body.h"
#include "foundation/diag.h"
#include "services/api_service.h"

namespace orvo {

PaymentQRCode CloudServerOrderApi::readOrderCode(const Json& body) {
    if (body.is_object())
        return PaymentQRCode::fromJson(body);
    if (body.is_boolean() && !body.get<bool>())
        return PaymentQRCode{};
    diag(QStringLiteral("获取支付二维码响应格式错误: the order answer should be an object but is ") +
         QString::fromUtf8(body.type_name()));
    return PaymentQRCode{};
}

QCoro::Task<Json> CloudServerOrderApi::getPrice(ServerPurchaseForm form) {
    const Json query = form.toJson();
    QCoro::Task<Json> call = m_api.get(QStringLiteral("/cloudServerOrder/getPrice"), query);
    co_return co_await std::move(call);
}

QCoro::Task<PaymentQRCode> CloudServerOrderApi::createOrder(ServerPurchaseForm form) {
    const Json body = form.toJson();
    return readBody(m_api.post(QStringLiteral("/cloudServerOrder/createOrder"), body), &readOrderCode);
}

QCoro::Task<> CloudServerOrderApi::balancePay(QString orderNo, QString code) {
    const Json body{{"orderNo", orderNo}, {"code", code}};
    return discardBody(m_api.post(QStringLiteral("/cloudServerOrder/balancePay"), body));
}

} // namespace orvo
