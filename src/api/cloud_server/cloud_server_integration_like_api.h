#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// The user's vote on the integration package a server runs, by the server's id: each call
// toggles its vote on the backend. The id goes into the path as one checked segment.
class CloudServerIntegrationLikeApi {
public:
    explicit CloudServerIntegrationLikeApi(ApiService& api) : m_api(api) {}

    QCoro::Task<> doLike(QString id);
    QCoro::Task<> doStep(QString id);

private:
    ApiService& m_api;
};

} // namespace orvo
