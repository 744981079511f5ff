#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// The signed-in user's blacklist.
class UserBlacklistApi {
public:
    explicit UserBlacklistApi(ApiService& api) : m_api(api) {}

    QCoro::Task<> addToBlacklist(QString userId);

private:
    ApiService& m_api;
};

} // namespace orvo
