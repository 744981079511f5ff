#include "services/api_service.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/clock.h"
#include "foundation/diag.h"
#include "foundation/guard.h"
#include "foundation/navigator.h"
#include "foundation/online_play_control.h"
#include "foundation/room_leave_prompt.h"
#include "foundation/session.h"
#include "foundation/url_encoding.h"
#include "services/api_exception.h"
#include "services/api_service_envelope.h"
#include "services/api_service_texts.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/user/user_service.h"
#include "widgets/toast_manager.h"

#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <array>

namespace orvo {

namespace {

constexpr int kAttempts = 3;
constexpr qint64 kServerDownSeconds = 30;

const std::array<const char*, 11> kConnectionTexts = {
    "connection refused",  "connection aborted", "connection reset",
    "network unreachable", "host unreachable",   "no route to host",
    "connection timeout",  "connection failed",  "server closed the connection",
    "broken pipe",         "http request failed"};
const std::array<const char*, 7> kRetryableTexts = {"handshake", "timeout", "socket", "certificate",
                                                    "tls",       "dns",     "resolve"};

template <std::size_t N> bool containsAny(const QString& lower, const std::array<const char*, N>& words) {
    for (const char* w : words)
        if (lower.contains(QLatin1String(w)))
            return true;
    return false;
}

QString queryText(const Json& value) {
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    return QString::fromStdString(value.dump()); // numbers, true/false, "null", nested JSON
}

QString failureText(std::exception_ptr failure) {
    return exceptionText(failure);
}

// A POST is sent again only when it provably never reached the server; after a time-out or
// once bytes are on the wire the server may already have acted on it.
bool postMayBeResent(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpError& e) {
        return !e.requestSent() && !e.timedOut();
    } catch (...) {
        return false;
    }
}

} // namespace

ApiService::ApiService(AppContext& context, QObject* parent)
    : QObject(parent), m_context(context), m_baseUrl(context.config().apiUrl),
      m_client(context.get<HttpClient>()) {}

ApiService::~ApiService() = default;

ApiService& ApiService::instance() {
    return AppContext::current().get<ApiService>();
}

bool ApiService::isServerConnectionError(const QString& text) {
    return containsAny(text.toLower(), kConnectionTexts);
}

bool ApiService::isRetryableError(const QString& text) {
    return containsAny(text.toLower(), kRetryableTexts);
}

QString ApiService::formatErrorMessage(const QString& text) {
    static const std::array<const char*, 12> unreachable = {"远程计算机拒绝网络连接",
                                                            "connection refused",
                                                            "connection aborted",
                                                            "connection reset",
                                                            "connection failed",
                                                            "network unreachable",
                                                            "host unreachable",
                                                            "no route to host",
                                                            "connection timeout",
                                                            "server closed the connection",
                                                            "broken pipe",
                                                            "http request failed"};
    static const std::array<const char*, 2> dns = {"resolve", "dns"};
    static const std::array<const char*, 1> timeout = {"timeout"};
    static const std::array<const char*, 4> secure = {"handshake", "certificate", "tls", "ssl"};
    const QString lower = text.toLower();
    for (const char* w : unreachable)
        if (lower.contains(QString::fromUtf8(w)))
            return texts::kServerUnreachable;
    if (containsAny(lower, dns))
        return texts::kNetworkFailure;
    if (containsAny(lower, timeout))
        return texts::kRequestTimeout;
    if (containsAny(lower, secure))
        return texts::kSecureConnectionFailed;
    return text;
}

QCoro::Task<Json> ApiService::get(QString path, Json queryParams, Feedback feedback) {
    QUrl url(m_baseUrl + path);
    if (!queryParams.is_null()) {
        if (!queryParams.is_object())
            throw std::invalid_argument("ApiService::get: queryParams must be an object");
        QList<QPair<QString, QString>> items;
        for (auto it = queryParams.begin(); it != queryParams.end(); ++it)
            items.append({QString::fromStdString(it.key()), queryText(it.value())});
        url.setQuery(encodedQuery(items));
    }
    co_return co_await executeWithRetry(Kind::Get, std::move(url), QByteArray(), feedback);
}

QCoro::Task<Json> ApiService::post(QString path, Json body, Feedback feedback) {
    QUrl url(m_baseUrl + path);
    QByteArray bytes = body.is_null() ? QByteArrayLiteral("{}") : dumpJson(body);
    co_return co_await executeWithRetry(Kind::Post, std::move(url), std::move(bytes), feedback);
}

QNetworkRequest ApiService::makeRequest(const QUrl& url, Kind kind,
                                        const std::optional<QString>& token) const {
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", kind == Kind::Post
                                             ? QByteArrayLiteral("application/json; charset=utf-8")
                                             : QByteArrayLiteral("application/json"));
    request.setRawHeader("Accept", "application/json");
    // "Accept-Encoding" is left to the transport: it offers "gzip, deflate" and decodes the answer.
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    if (token)
        request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    return request;
}

std::optional<QString> ApiService::sessionToken() const {
    const auto* users = m_context.find<UserService>();
    std::optional<QString> token = users ? users->getToken() : std::nullopt;
    if (token && token->isEmpty())
        token.reset();
    return token;
}

RequestSession ApiService::requestSession() const {
    return RequestSession(m_context.session(), sessionToken().has_value());
}

QCoro::Task<Json> ApiService::send(Kind kind, QUrl url, QByteArray body, std::optional<QString> token,
                                   RequestSession session, QDeadlineTimer deadline) {
    QPointer<ApiService> self(this);
    QNetworkRequest request = makeRequest(url, kind, token);
    setRequestDeadline(request, deadline);
    HttpResponse response;
    try {
        response =
            co_await m_client.send(kind == Kind::Post ? QByteArrayLiteral("POST") : QByteArrayLiteral("GET"),
                                   std::move(request), std::move(body));
    } catch (const AnswerTooLarge& e) {
        session.check();
        diag(QStringLiteral("接口应答格式错误: ") + QString::fromUtf8(e.what()));
        throw MalformedAnswer(e.httpStatus(), e.what());
    }
    if (!self)
        throw std::runtime_error("request cancelled: the API client was closed");
    // Before the envelope is read: an answer of an ended session ends nothing (no 401, no prompt).
    session.check();
    co_return co_await handleResponse(std::move(response), token);
}

QCoro::Task<Json> ApiService::handleResponse(HttpResponse response, std::optional<QString> token) {
    ApiEnvelope envelope;
    try {
        envelope = ApiEnvelope::parse(response.body, response.status);
    } catch (const MalformedAnswer& e) {
        diag(QStringLiteral("接口应答格式错误: ") + QString::fromStdString(e.detail()));
        throw;
    }
    switch (envelope.status) {
    case 200:
        co_return envelope.body.is_null() ? Json(true) : std::move(envelope.body);
    case 401: {
        // A request sent signed out had no session to end.
        if (!token)
            throw ApiException(envelope.message, true);
        QPointer<ApiService> self(this);
        if (auto* users = m_context.find<UserService>())
            co_await users->logout();
        if (self) {
            if (auto* navigator = m_context.find<Navigator>(); navigator && navigator->hasScreen())
                navigator->go(QStringLiteral("/login"));
        }
        throw ApiException(envelope.message, false);
    }
    case 501:
        if (!m_roomPromptOpen) // the prompt raises the flag before its first await
            fireAndForget(offerToLeaveRoom(envelope.message), QStringLiteral("退出房间提示"));
        throw ApiException(envelope.message, true);
    case 520:
        throw ApiException(envelope.message, true);
    default:
        throw ApiException(envelope.message, false);
    }
}

QCoro::Task<> ApiService::offerToLeaveRoom(QString message) {
    const FlagScope<ApiService> open(this, &ApiService::m_roomPromptOpen);
    // The room is the signed-in user's: after a sign-out the answer leaves nobody's room.
    const SessionGuard<ApiService> guard(this, m_context.session());
    auto* prompt = m_context.find<RoomLeavePrompt>();
    if (!prompt) {
        diag(texts::kRoomExistsTitle + QStringLiteral(": ") + message);
        co_return;
    }
    const bool confirmed = co_await prompt->confirmLeave(texts::kRoomExistsTitle, message);
    if (!guard || !confirmed)
        co_return;
    auto* online = m_context.find<OnlinePlayControl>();
    if (!online) {
        diag(QStringLiteral("没有联机服务，无法退出房间"));
        co_return;
    }
    try {
        co_await online->dispose();
    } catch (const std::exception& e) {
        ToastManager::showError(texts::kRoomLeaveFailed + QString::fromUtf8(e.what()));
        co_return;
    }
    ToastManager::showSuccess(texts::kRoomLeft);
}

bool ApiService::shouldTryReconnect() const {
    if (!m_serverDown || !m_lastConnectionFailure.isValid())
        return true;
    const qint64 elapsedSeconds = m_lastConnectionFailure.msecsTo(m_context.clock().now()) / 1000;
    return elapsedSeconds > kServerDownSeconds;
}

void ApiService::markServerUp() {
    m_serverDown = false;
    m_lastConnectionFailure = QDateTime();
}

void ApiService::markServerDown() {
    m_serverDown = true;
    m_lastConnectionFailure = m_context.clock().now();
}

void ApiService::recreateHttpClient() {
    m_client.rebuild();
}

void ApiService::handleError(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& e) {
        if (!e.noShowError)
            ToastManager::showError(formatErrorMessage(e.message));
    } catch (...) {
        ToastManager::showError(formatErrorMessage(failureText(failure)));
    }
}

QCoro::Task<Json> ApiService::executeWithRetry(Kind kind, QUrl url, QByteArray body, Feedback feedback) {
    if (!shouldTryReconnect())
        throw std::runtime_error(texts::kServerDown.toStdString());
    QPointer<ApiService> self(this);
    // Every attempt goes out with the token the call started with, under the session noted here.
    const std::optional<QString> token = sessionToken();
    const RequestSession session(m_context.session(), token.has_value());
    // One deadline for the call: a retry only uses what the attempts before it left over.
    const QDeadlineTimer deadline = deadlineAfter(m_client.settings().requestDeadline);
    std::exception_ptr last;
    for (int n = 1; n <= kAttempts; ++n) {
        try {
            Json result = co_await send(kind, url, body, token, session, deadline);
            if (self)
                markServerUp();
            co_return result;
        } catch (const SessionEnded&) {
            diag(texts::kAnswerOfEndedSession + url.path());
            throw;
        } catch (const std::exception&) {
            last = std::current_exception();
        } catch (...) {
            last = std::make_exception_ptr(std::runtime_error("unknown failure"));
        }
        if (!self)
            std::rethrow_exception(last);
        try {
            std::rethrow_exception(last);
        } catch (const ApiException&) {
            break; // an envelope arrived (in this session): answers are never retried
        } catch (...) {
        }
        // A transport failure of an ended session's request is as quiet as its answer.
        if (session.ended()) {
            diag(texts::kAnswerOfEndedSession + url.path());
            throw SessionEnded{};
        }
        const QString text = failureText(last);
        const bool mayResend = kind == Kind::Get || postMayBeResent(last);
        std::chrono::milliseconds pause{0};
        if (isServerConnectionError(text)) {
            markServerDown();
            pause = std::chrono::milliseconds(n * n * 500);
        } else if (isRetryableError(text)) {
            pause = std::chrono::milliseconds(n * 300);
        } else {
            break;
        }
        if (n == kAttempts || !mayResend || deadline.remainingTimeAsDuration() <= pause)
            break;
        co_await m_context.clock().sleep(pause);
        if (!self)
            std::rethrow_exception(last);
        // A request of one session is not sent again in another (signed out, or a new user).
        if (session.ended()) {
            diag(texts::kAnswerOfEndedSession + url.path());
            throw SessionEnded{};
        }
        recreateHttpClient();
    }
    if (feedback == Feedback::Toast)
        handleError(last);
    std::rethrow_exception(last);
}

} // namespace orvo
