#pragma once

#include "foundation/json.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QUrl>
#include <exception>
#include <optional>

class QNetworkRequest;

namespace orvo {

class AppContext;
class HttpClient;
class RequestSession;
struct HttpResponse;

// The one client of the backend's HTTP JSON API: fixed headers and the session token, the
// response envelope, retries within one deadline, the server-down gate and one error toast per
// failed call. A request sent signed in belongs to its session: an answer or failure that arrives
// after that session ended reaches the caller as SessionEnded (foundation/session.h), quietly and
// before any of those steps, so it ends no session (401) and opens no prompt.
// Needs an HttpClient in the context; reads the token from UserService, navigates through
// Navigator and offers to leave a game room through RoomLeavePrompt when those are registered.
class ApiService : public QObject {
    Q_OBJECT
public:
    explicit ApiService(AppContext& context, QObject* parent = nullptr);
    ~ApiService() override;
    static ApiService& instance();

    // How a failed call is reported: by the one error toast (an action the user started), or
    // only to the caller (background work, which prints its own diagnostic line instead).
    enum class Feedback { Toast, Quiet };

    // `path` begins with "/" and is appended to the base address unchanged (put outside values
    // in it through apiPathSegment). `queryParams` is a JSON object (or null); each value goes
    // out in its text form, fully percent-encoded. Result: the envelope's body, or true.
    // A call, its retries included, ends within the request deadline (api_service_io.h).
    QCoro::Task<Json> get(QString path, Json queryParams = nullptr, Feedback feedback = Feedback::Toast);
    // `body` null sends "{}".
    QCoro::Task<Json> post(QString path, Json body = nullptr, Feedback feedback = Feedback::Toast);

    const QString& baseUrl() const { return m_baseUrl; }
    // The session a request sent now belongs to: the current one while signed in, none while
    // signed out. The other paths to the backend (uploads, the update check, the installer
    // download) note it when they send and check it after every await.
    RequestSession requestSession() const;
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
    QCoro::Task<Json> executeWithRetry(Kind kind, QUrl url, QByteArray body, Feedback feedback);
    QCoro::Task<Json> send(Kind kind, QUrl url, QByteArray body, std::optional<QString> token,
                           RequestSession session, QDeadlineTimer deadline);
    std::optional<QString> sessionToken() const; // nothing when signed out
    // `token`: the one the request was sent with.
    QCoro::Task<Json> handleResponse(HttpResponse response, std::optional<QString> token);
    QNetworkRequest makeRequest(const QUrl& url, Kind kind, const std::optional<QString>& token) const;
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
