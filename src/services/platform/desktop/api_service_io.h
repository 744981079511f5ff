#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <chrono>
#include <coroutine>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>

class QNetworkAccessManager;
class QHttpMultiPart;

namespace orvo {

class AppContext;
class CancelToken;

// What every HTTP client of the process is made with.
//
// The request deadline: no request to the backend waits without a bound. Every request has one
// deadline for the whole exchange, counted from the moment it is handed to the client: the wait
// for a free connection, connecting, sending and the complete answer. A request that passes it
// fails with an `HttpError` whose text ("request timeout") the user sees as the familiar time-out
// toast. The defaults below are the house values; a caller that has a time-out of its own sets it
// on the request (`setRequestDeadline`). A service that talks to the backend some other way
// (a download, a socket) bounds its wait as well: by a stall time-out where a long transfer is
// expected, by this deadline otherwise.
struct HttpClientSettings {
    // Time allowed until the request is on the wire (connect, TLS handshake, sending).
    std::chrono::milliseconds connectTimeout{15000};
    // The whole exchange of one request (see above).
    std::chrono::milliseconds requestDeadline{30000};
    // The same for a multipart upload, whose body may take minutes on a slow line.
    std::chrono::milliseconds uploadDeadline{300000};
    // The largest answer body read; a larger one fails with `AnswerTooLarge`. Far above the
    // largest real answer (a few hundred kilobytes), far below what would freeze the window.
    qint64 maxAnswerBytes = 16 * 1024 * 1024;
    // How long a connection may sit unused before it is closed. Every request asks for
    // "Connection: close", so this only bounds connections the transport keeps on its own.
    std::chrono::milliseconds idleTimeout{15000};
    int maxConnectionsPerHost = 3;
    QByteArray userAgent = "OrvoClient/1.0";
};

// The process-wide client settings. The platform start-up installs them into the context; every
// client created afterwards (and code that builds its own requests, through `configure`) uses them.
// Certificates are always verified: nothing in the process ignores TLS errors.
class MyHttpOverrides {
public:
    explicit MyHttpOverrides(HttpClientSettings settings = {}) : m_settings(std::move(settings)) {}
    const HttpClientSettings& settings() const { return m_settings; }
    // Applies the settings that travel with a request (the user agent).
    void configure(QNetworkRequest& request) const;

    static MyHttpOverrides& install(AppContext& context, HttpClientSettings settings = {});
    // The installed settings, or the defaults before installation.
    static HttpClientSettings current();

private:
    HttpClientSettings m_settings;
};

// A new network access manager configured for the backend: safe redirects only, standard
// certificate validation, automatic gzip/deflate decoding (Qt offers "gzip, deflate" itself and
// decodes the answer; setting "Accept-Encoding" by hand would turn the decoding off).
std::unique_ptr<QNetworkAccessManager> createHttpClient(QObject* parent = nullptr);

// A request that failed before a complete answer arrived.
class HttpError : public std::runtime_error {
public:
    HttpError(const QString& text, QNetworkReply::NetworkError code, bool requestSent, bool timedOut);
    QNetworkReply::NetworkError code() const { return m_code; }
    // Bytes of the request reached the connection: the server may have acted on it.
    bool requestSent() const { return m_requestSent; }
    // The connection phase or the request deadline ran out.
    bool timedOut() const { return m_timedOut; }

private:
    QNetworkReply::NetworkError m_code;
    bool m_requestSent;
    bool m_timedOut;
};

// An answer whose body passed `HttpClientSettings::maxAnswerBytes`; reading stopped there.
class AnswerTooLarge : public HttpError {
public:
    AnswerTooLarge(int httpStatus, qint64 limit);
    int httpStatus() const { return m_httpStatus; }
    qint64 limit() const { return m_limit; }

private:
    int m_httpStatus;
    qint64 m_limit;
};

// The deadline of one request, when its sender has one of its own (an API call shares one
// deadline across its attempts). Without it the client's `requestDeadline` applies.
void setRequestDeadline(QNetworkRequest& request, QDeadlineTimer deadline);
// A deadline that far from now; a limit of 0 or less means none.
QDeadlineTimer deadlineAfter(std::chrono::milliseconds limit);
std::optional<QDeadlineTimer> requestDeadline(const QNetworkRequest& request);

struct HttpResponse {
    int status = 0; // the HTTP status code
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray header(const QByteArray& name) const;
};

// The long-lived HTTP client of one context (registered in AppContext). It limits the requests
// in flight per host, holds every request to its deadline, bounds the answers it reads, applies
// the settings and turns transport failures into `HttpError`s whose texts the API client
// classifies. `rebuild` starts a fresh transport for later requests; requests
// already running on the old one are left to finish.
class HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(QObject* parent = nullptr);
    HttpClient(HttpClientSettings settings, QObject* parent = nullptr);
    ~HttpClient() override;

    const HttpClientSettings& settings() const { return m_settings; }

    // Any HTTP status is an answer; only a failure of the transport throws `HttpError`.
    // Virtual so that tests can script transport failures.
    virtual QCoro::Task<HttpResponse> send(QByteArray verb, QNetworkRequest request, QByteArray body = {});
    // Sends a multipart body; the client owns `multipart` from here on. A cancel of `cancel`
    // aborts the request (or keeps it from being sent) and fails it as "request cancelled".
    QCoro::Task<HttpResponse> sendMultipart(QNetworkRequest request,
                                            std::unique_ptr<QHttpMultiPart> multipart,
                                            QPointer<CancelToken> cancel = {});

    void rebuild();
    int rebuildCount() const { return m_rebuilds; }
    int inFlight() const { return m_inFlightTotal; }

private:
    struct Payload;
    QCoro::Task<HttpResponse> run(QByteArray verb, QNetworkRequest request, std::shared_ptr<Payload> payload);
    // False when the deadline passed first. By value: coroutine parameters must not be references.
    QCoro::Task<bool> acquire(QString host, QDeadlineTimer deadline);
    void release(const QString& host);

    HttpClientSettings m_settings;
    std::shared_ptr<QNetworkAccessManager> m_manager;
    struct SlotWait;
    QHash<QString, int> m_active;                    // host → requests in flight
    QHash<QString, std::deque<SlotWait*>> m_waiting; // host → requests waiting for a slot
    int m_inFlightTotal = 0;
    int m_rebuilds = 0;
};

} // namespace orvo
