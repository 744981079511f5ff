#pragma once

#include "foundation/json.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

namespace orvo {

class AppContext;

// The one client of the backend's HTTP JSON API: fixed headers and the session token, the
// response envelope, retries, the server-down gate and one error toast per failed call.
class ApiService : public QObject {
    Q_OBJECT
public:
    explicit ApiService(AppContext& context, QObject* parent = nullptr);
    ~ApiService() override;
    static ApiService& instance();

    // `path` begins with "/" and is appended to the base address unchanged. `queryParams` is a JSON
    // object (or null); each value goes out in its text form. Result: the envelope's body, or true.
    QCoro::Task<Json> get(QString path, Json queryParams = nullptr);
    // `body` null sends "{}".
    QCoro::Task<Json> post(QString path, Json body = nullptr);

private:
    AppContext& m_context;
};

} // namespace orvo
