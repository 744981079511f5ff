#include "api/user/sms_api.h"

#include "api/user/answer_body.h"
#include "app/app_context.h"
#include "services/api_service.h"

namespace orvo {

SmsApi& SmsApi::instance() {
    AppContext& context = AppContext::current();
    if (auto* api = context.find<SmsApi>())
        return *api;
    return context.provide<SmsApi>(std::make_unique<SmsApi>(ApiService::instance()));
}

QCoro::Task<> SmsApi::sendLoginSms(QString phone, QString token) {
    return discardBody(
        m_api.post(QStringLiteral("/sms/sendLoginSms"), Json{{"phone", phone}, {"token", token}}));
}

QCoro::Task<> SmsApi::sendPasswordSms(QString token) {
    return discardBody(m_api.post(QStringLiteral("/sms/sendPasswordSms"), Json{{"token", token}}));
}

QCoro::Task<> SmsApi::sendBalanceSms(QString token) {
    return discardBody(m_api.post(QStringLiteral("/sms/sendBalanceSms"), Json{{"token", token}}));
}

} // namespace orvo
