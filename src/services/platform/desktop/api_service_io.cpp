#include "services/platform/desktop/api_service_io.h"

#include "app/app_context.h"
#include "foundation/delete_later.h"
#include "services/platform/cancel_token.h"

#include <QCoro/QCoroNetworkReply>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <variant>

namespace orvo {

namespace {

// What has arrived, at most `most` bytes. (QIODevice::read(n) sets aside n bytes before it
// reads: with the answer limit as n, every chunk would cost a buffer of the whole limit.)
QByteArray readAvailable(QIODevice& device, qint64 most) {
    return device.read(qMin(device.bytesAvailable(), most));
}

// Which time limit ended a request, if any.
enum class Expiry { None, Connect, Deadline };

const auto kDeadlineAttribute = static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 1);

// Lower-case markers first: the API client classifies failures by the words in their text.
QString transportText(QNetworkReply::NetworkError code, Expiry expiry, const QString& detail) {
    QString marker;
    switch (code) {
    case QNetworkReply::ConnectionRefusedError:
        marker = QStringLiteral("connection refused");
        break;
    case QNetworkReply::RemoteHostClosedError:
        marker = QStringLiteral("server closed the connection");
        break;
    case QNetworkReply::HostNotFoundError:
        marker = QStringLiteral("dns lookup failed, could not resolve host");
        break;
    case QNetworkReply::TimeoutError:
        marker = QStringLiteral("socket timeout");
        break;
    case QNetworkReply::OperationCanceledError:
        if (expiry == Expiry::Deadline)
            return QStringLiteral("request timeout"); // Qt's own text would only say "canceled"
        marker = expiry == Expiry::Connect ? QStringLiteral("connection timeout")
                                           : QStringLiteral("request cancelled");
        break;
    case QNetworkReply::SslHandshakeFailedError:
        marker = QStringLiteral("tls handshake failed");
        break;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        marker = QStringLiteral("network unreachable");
        break;
    case QNetworkReply::TooManyRedirectsError:
        marker = QStringLiteral("too many redirects");
        break;
    case QNetworkReply::InsecureRedirectError:
        marker = QStringLiteral("insecure redirect refused");
        break;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        marker = QStringLiteral("proxy failure");
        break;
    case QNetworkReply::UnknownNetworkError:
        marker = QStringLiteral("socket error");
        break;
    default:
        return detail.isEmpty() ? QStringLiteral("http request failed") : detail;
    }
    return detail.isEmpty() ? marker : marker + QStringLiteral(" (") + detail + QLatin1Char(')');
}

} // namespace

struct HttpClient::Payload {
    std::variant<QByteArray, std::unique_ptr<QHttpMultiPart>> data;
    QPointer<CancelToken> cancel;
};

void MyHttpOverrides::configure(QNetworkRequest& request) const {
    request.setHeader(QNetworkRequest::UserAgentHeader, m_settings.userAgent);
}

MyHttpOverrides& MyHttpOverrides::install(AppContext& context, HttpClientSettings settings) {
    return context.provide<MyHttpOverrides>(std::make_unique<MyHttpOverrides>(std::move(settings)));
}

HttpClientSettings MyHttpOverrides::current() {
    if (AppContext::hasCurrent())
        if (auto* o = AppContext::current().find<MyHttpOverrides>())
            return o->settings();
    return HttpClientSettings{};
}

std::unique_ptr<QNetworkAccessManager> createHttpClient(QObject* parent) {
    auto manager = std::make_unique<QNetworkAccessManager>(parent);
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    manager->setStrictTransportSecurityEnabled(true);
    // No transfer time-out on the manager: HttpClient times the connection phase and holds the
    // whole exchange to the request deadline.
    manager->setTransferTimeout(0);
    return manager;
}

HttpError::HttpError(const QString& text, QNetworkReply::NetworkError code, bool requestSent, bool timedOut)
    : std::runtime_error(text.toStdString()), m_code(code), m_requestSent(requestSent), m_timedOut(timedOut) {
}

AnswerTooLarge::AnswerTooLarge(int httpStatus, qint64 limit)
    : HttpError(QStringLiteral("answer larger than %1 bytes").arg(limit), QNetworkReply::UnknownContentError,
                true, false),
      m_httpStatus(httpStatus), m_limit(limit) {}

QDeadlineTimer deadlineAfter(std::chrono::milliseconds limit) {
    return limit.count() > 0 ? QDeadlineTimer(limit) : QDeadlineTimer(QDeadlineTimer::Forever);
}

void setRequestDeadline(QNetworkRequest& request, QDeadlineTimer deadline) {
    request.setAttribute(kDeadlineAttribute,
                         deadline.isForever() ? QVariant() : QVariant(deadline.deadline()));
}

std::optional<QDeadlineTimer> requestDeadline(const QNetworkRequest& request) {
    const QVariant value = request.attribute(kDeadlineAttribute);
    if (!value.isValid())
        return std::nullopt;
    QDeadlineTimer deadline;
    deadline.setDeadline(value.toLongLong());
    return deadline;
}

QByteArray HttpResponse::header(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

HttpClient::HttpClient(QObject* parent) : HttpClient(MyHttpOverrides::current(), parent) {}

HttpClient::HttpClient(HttpClientSettings settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)),
      m_manager(createHttpClient().release(), DeleteLater{}) {}

HttpClient::~HttpClient() = default;

void HttpClient::rebuild() {
    // Requests running on the old manager keep it alive through their own reference and
    // finish normally; it is deleted after the last of them.
    m_manager = std::shared_ptr<QNetworkAccessManager>(createHttpClient().release(), DeleteLater{});
    ++m_rebuilds;
}

QCoro::Task<HttpResponse> HttpClient::send(QByteArray verb, QNetworkRequest request, QByteArray body) {
    auto payload = std::make_shared<Payload>();
    payload->data = std::move(body);
    co_return co_await run(std::move(verb), std::move(request), std::move(payload));
}

QCoro::Task<HttpResponse> HttpClient::sendMultipart(QNetworkRequest request,
                                                    std::unique_ptr<QHttpMultiPart> multipart,
                                                    QPointer<CancelToken> cancel) {
    auto payload = std::make_shared<Payload>();
    payload->data = std::move(multipart);
    payload->cancel = std::move(cancel);
    co_return co_await run(QByteArrayLiteral("POST"), std::move(request), std::move(payload));
}

// Suspends a request until a slot of its host is handed to it, or until its deadline passes
// (it then leaves the queue and gets no slot).
struct HttpClient::SlotWait {
    SlotWait(HttpClient* client, QString host, QDeadlineTimer deadline)
        : client(client), host(std::move(host)), deadline(deadline) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        waiting = handle;
        client->m_waiting[host].push_back(this);
        if (deadline.isForever())
            return;
        timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        QObject::connect(timer.get(), &QTimer::timeout, client, [this] { expire(); });
        timer->start(std::chrono::milliseconds(qMax<qint64>(0, deadline.remainingTime())));
    }
    bool await_resume() noexcept {
        timer.reset();
        return granted;
    }
    void expire() {
        auto queue = client->m_waiting.find(host);
        if (queue == client->m_waiting.end())
            return;
        const auto self = std::find(queue->begin(), queue->end(), this);
        if (self == queue->end())
            return; // a slot was handed over first; that resumes the request
        queue->erase(self);
        QTimer::singleShot(0, client, [handle = waiting] { handle.resume(); });
    }

    HttpClient* client;
    QString host;
    QDeadlineTimer deadline;
    std::unique_ptr<QTimer> timer; // made on suspension: the awaiter moves before that
    std::coroutine_handle<> waiting;
    bool granted = false;
};

QCoro::Task<bool> HttpClient::acquire(QString host, QDeadlineTimer deadline) {
    ++m_inFlightTotal;
    if (m_active.value(host) < qMax(1, m_settings.maxConnectionsPerHost)) {
        ++m_active[host];
        co_return true;
    }
    const bool granted = co_await SlotWait(this, host, deadline); // release() hands its slot over
    if (!granted)
        --m_inFlightTotal;
    co_return granted;
}

void HttpClient::release(const QString& host) {
    --m_inFlightTotal;
    auto waiting = m_waiting.find(host);
    if (waiting != m_waiting.end() && !waiting->empty()) {
        SlotWait* next = waiting->front();
        waiting->pop_front();
        next->granted = true;
        // The slot passes on unchanged; the waiter runs on the next loop turn, not inside this call.
        QTimer::singleShot(0, this, [handle = next->waiting] { handle.resume(); });
        return;
    }
    if (--m_active[host] <= 0)
        m_active.remove(host);
}

QCoro::Task<HttpResponse> HttpClient::run(QByteArray verb, QNetworkRequest request,
                                          std::shared_ptr<Payload> payload) {
    const QString host = request.url().host() + QLatin1Char(':') + QString::number(request.url().port(-1));
    const bool upload = std::holds_alternative<std::unique_ptr<QHttpMultiPart>>(payload->data);
    const QDeadlineTimer deadline = requestDeadline(request).value_or(
        deadlineAfter(upload ? m_settings.uploadDeadline : m_settings.requestDeadline));
    if (!co_await acquire(host, deadline))
        throw HttpError(transportText(QNetworkReply::OperationCanceledError, Expiry::Deadline, {}),
                        QNetworkReply::OperationCanceledError, false, true);
    QPointer<HttpClient> self(this);
    // Constructors, not brace initialisation: g++ 12 mis-copies aggregates inside coroutines.
    class SlotRelease {
    public:
        SlotRelease(HttpClient* client, QString host) : m_client(client), m_host(std::move(host)) {}
        ~SlotRelease() {
            if (m_client)
                m_client->release(m_host);
        }

    private:
        QPointer<HttpClient> m_client;
        QString m_host;
    };
    SlotRelease slot(this, host);

    // Cancelled while it waited for its slot: nothing goes out.
    if (payload->cancel && payload->cancel->isCancelled())
        throw HttpError(transportText(QNetworkReply::OperationCanceledError, Expiry::None, {}),
                        QNetworkReply::OperationCanceledError, false, false);

    request.setHeader(QNetworkRequest::UserAgentHeader, m_settings.userAgent);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    std::shared_ptr<QNetworkAccessManager> manager = m_manager;
    QNetworkReply* sent = nullptr;
    if (auto* multipart = std::get_if<std::unique_ptr<QHttpMultiPart>>(&payload->data)) {
        sent = manager->post(request, multipart->get());
        (*multipart)->setParent(sent); // lives exactly as long as the reply that reads it
        multipart->release();
    } else {
        const QByteArray& bytes = std::get<QByteArray>(payload->data);
        if (verb == "GET")
            sent = manager->get(request);
        else if (verb == "POST")
            sent = manager->post(request, bytes);
        else
            sent = manager->sendCustomRequest(request, verb, bytes);
    }
    std::unique_ptr<QNetworkReply, DeleteLater> reply(sent);

    bool requestSent = false;
    Expiry expiry = Expiry::None;
    QTimer connectTimer;
    connectTimer.setSingleShot(true);
    auto markSent = [&requestSent, &connectTimer] {
        requestSent = true;
        connectTimer.stop();
    };
    QObject::connect(&connectTimer, &QTimer::timeout, reply.get(), [&expiry, r = reply.get()] {
        expiry = Expiry::Connect;
        r->abort();
    });
    QTimer deadlineTimer;
    deadlineTimer.setSingleShot(true);
    QObject::connect(&deadlineTimer, &QTimer::timeout, reply.get(), [&expiry, r = reply.get()] {
        expiry = Expiry::Deadline;
        r->abort();
    });
    if (payload->cancel)
        QObject::connect(payload->cancel.data(), &CancelToken::cancelRequested, reply.get(),
                         [r = reply.get()] { r->abort(); });
    if (!deadline.isForever())
        deadlineTimer.start(std::chrono::milliseconds(qMax<qint64>(0, deadline.remainingTime())));

    // The answer is read as it arrives, and no further than the limit.
    QByteArray body;
    bool tooLarge = false;
    const qint64 limit = m_settings.maxAnswerBytes;
    auto refuse = [&tooLarge, r = reply.get()] {
        tooLarge = true;
        r->abort();
    };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &deadlineTimer,
                     [&tooLarge, refuse, limit, r = reply.get()] {
                         const QVariant length = r->header(QNetworkRequest::ContentLengthHeader);
                         if (!tooLarge && length.isValid() && length.toLongLong() > limit)
                             refuse();
                     });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &deadlineTimer,
                     [&body, &tooLarge, refuse, limit, r = reply.get()] {
                         if (tooLarge)
                             return;
                         body += readAvailable(*r, limit + 1 - body.size());
                         if (body.size() > limit)
                             refuse();
                     });
    QObject::connect(reply.get(), &QNetworkReply::requestSent, &connectTimer, markSent);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &connectTimer, markSent);
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, &connectTimer,
                     [markSent](qint64 done, qint64) {
                         if (done > 0)
                             markSent();
                     });
    if (m_settings.connectTimeout.count() > 0)
        connectTimer.start(m_settings.connectTimeout);

    if (!reply->isFinished())
        co_await reply.get();
    connectTimer.stop();
    deadlineTimer.stop();

    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (tooLarge)
        throw AnswerTooLarge(status.toInt(), limit);
    // Content, protocol and server errors still carry an answer; lower codes mean the transport failed.
    const bool transportFailure = error != QNetworkReply::NoError && (error < 200 || !status.isValid());
    if (transportFailure)
        throw HttpError(transportText(error, expiry, reply->errorString()), error, requestSent,
                        expiry != Expiry::None);
    body += readAvailable(*reply, limit + 1 - body.size());
    if (body.size() > limit)
        throw AnswerTooLarge(status.toInt(), limit);

    HttpResponse response;
    response.status = status.toInt();
    response.body = std::move(body);
    for (const auto& h : reply->rawHeaderPairs())
        response.headers.append(h);
    co_return response;
}

} // namespace orvo
