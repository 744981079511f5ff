#pragma once

#include "models/sys/agreement.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// The legal texts (user agreement, privacy policy, …) by key.
class SysAgreementApi {
public:
    explicit SysAgreementApi(ApiService& api) : m_api(api) {}
    // The one instance of the current AppContext, created there on first use.
    static SysAgreementApi& instance();

    // An empty title and content when the answer has no data.
    QCoro::Task<Agreement> getAgreement(QString key);

private:
    ApiService& m_api;
};

} // namespace orvo
