#include "api/user/user_property_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<UserProperty> UserPropertyApi::getProperty() {
    return readBody(m_api.get(QStringLiteral("/userProperty/getProperty")), [](const Json& body) {
        return carriesNoData(body) ? UserProperty{}
                                   : UserProperty::fromJson(requireBodyObject(body, "the wallet summary"));
    });
}

QCoro::Task<PaymentQRCode> UserPropertyApi::balanceRecharge(QString payType, Json rechargeAmount) {
    return readBody(m_api.post(QStringLiteral("/userProperty/balanceRecharge"),
                               Json{{"rechargeAmount", std::move(rechargeAmount)}, {"payType", payType}}),
                    [](const Json& body) {
                        return carriesNoData(body)
                                   ? PaymentQRCode{}
                                   : PaymentQRCode::fromJson(requireBodyObject(body, "the payment order"));
                    });
}

} // namespace orvo
