#pragma once

#include "foundation/json.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <exception>

class QNetworkRequest;

namespace orvo {

class AppContext;
class HttpClient;
struct HttpResponse;

// The one client of the backend's HTTP JSON API: fixed headers and the session token, the
// response envelope, retries, the server-down gate and one error toast per failed call.
// Needs an HttpClient in the context; reads the token from UserService, navigates through
// Navigator and offers to leave a game room through RoomLeavePrompt when those are registered.
class ApiService : public QObject {
    Q_OBJECT
public:
    explicit ApiService(AppContext& context, QObject* parent = nullptr);
    ~ApiService() override;
    static ApiService& instance();

    // `path` begins with "/" and is appended to the base address unchanged (put outside values
    // in it through apiPathSegment). `queryParams` is a JSON object (or null); each value goes
    // out in its text form, fully percent-encoded. Result: the envelope's body, or true.
    QCoro::Task<Json> get(QString path, Json queryParams = nullptr);
    // `body` null sends "{}".
    QCoro::Task<Json> post(QString path, Json body = nullptr);

    const QString& baseUrl() const { return m_baseUrl; }
    bool isServerDown() const { return m_serverDown; }

    // The classification of failure texts (lower-cased substring tests).
    static bool isServerConnectionError(const QString& text);
    static bool isRetryableError(const QString& text);
    // The toast text for a failure text.
    static QString formatErrorMessage(const QString& text);

private:
    enum class Kind { Get, Post };
    // Coroutines here take their parameters by value and capture nothing in lambdas: g++ 12
    // mis-copies lambda captures and aggregates inside coroutine frames.
    QCoro::Task<Json> executeWithRetry(Kind kind, QUrl url, QByteArray body);
    QCoro::Task<Json> send(Kind kind, QUrl url, QByteArray body);
    std::optional<QString> sessionToken() const; // nothing when signed out
    QCoro::Task<Json> handleResponse(HttpResponse response);
    QNetworkRequest makeRequest(const QUrl& url, Kind kind) const;
    bool shouldTryReconnect() const;
    void markServerUp();
    void markServerDown();
    void recreateHttpClient();
    void handleError(std::exception_ptr failure);
    QCoro::Task<> offerToLeaveRoom(QString message);

    AppContext& m_context;
    QString m_baseUrl;
    HttpClient& m_client;
    bool m_serverDown = false;
    QDateTime m_lastConnectionFailure;
    bool m_roomPromptOpen = false;
};

} // namespace orvo
