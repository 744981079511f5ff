#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// SMS codes. Every request carries the token of a solved slider captcha; the token and the
// codes are secrets: never print them.
class SmsApi {
public:
    explicit SmsApi(ApiService& api) : m_api(api) {}
    // The one instance of the current AppContext, created there on first use.
    static SmsApi& instance();

    // The backend texts a login code to the phone.
    QCoro::Task<> sendLoginSms(QString phone, QString token);
    // A code for a password change, sent to the signed-in user's phone.
    QCoro::Task<> sendPasswordSms(QString token);
    // A code for a balance payment, sent to the signed-in user's phone.
    QCoro::Task<> sendBalanceSms(QString token);

private:
    ApiService& m_api;
};

} // namespace orvo
