#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// Proposed nicknames.
class SysRandomNicknameApi {
public:
    explicit SysRandomNicknameApi(ApiService& api) : m_api(api) {}

    // The proposed name; the empty text when the answer has no body. Any body that is not a text
    // (false included) fails.
    QCoro::Task<QString> getRandomNickname();

private:
    ApiService& m_api;
};

} // namespace orvo
