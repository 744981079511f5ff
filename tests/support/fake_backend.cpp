#include "support/fake_backend.h"

#include "app/app_context.h"
#include "fake_hosting.h"
#include "services/api_service.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/user/user_service.h"
#include "support/fake_secret_store.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTimer>
#include <stdexcept>

namespace orvo::test {

namespace {

QByteArray methodName(QHttpServerRequest::Method m) {
    const char* key = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(static_cast<int>(m));
    return key ? QByteArray(key).toUpper() : QByteArrayLiteral("OTHER");
}

void write(QHttpServerResponder& responder, const FakeAnswer& answer) {
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(answer.httpStatus));
    responder.writeHeader("Content-Type", answer.contentType);
    for (const auto& h : answer.headers)
        responder.writeHeader(h.first, h.second);
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    responder.writeHeader("Connection", "close");
    responder.writeBody(answer.body);
}

// The request as a development route sees it.
dev::DevRequest devRequest(const FakeRequest& r, QHash<QString, QString> params) {
    dev::DevRequest out;
    out.method = r.method;
    out.path = r.apiPath;
    out.params = std::move(params);
    out.query = r.query;
    out.body = r.body;
    out.headers = r.headers;
    const QByteArray auth = r.header("authorization");
    if (auth.startsWith("Bearer "))
        out.token = QString::fromUtf8(auth.mid(7));
    return out;
}

FakeAnswer fakeAnswer(const dev::DevReply& reply) {
    FakeAnswer answer = FakeAnswer::raw(reply.httpStatus, reply.contentType, reply.body);
    for (const auto& [name, value] : reply.headers)
        answer.withHeader(name, value);
    return answer;
}

} // namespace

Json FakeRequest::json() const {
    return parseJson(body);
}

FakeAnswer FakeAnswer::envelope(int status, const QString& message, std::optional<Json> body,
                                int httpStatus) {
    Json e = {{"status", status}, {"message", message}};
    if (body)
        e["body"] = *body;
    return FakeAnswer{httpStatus, "application/json", dumpJson(e), {}, {}};
}

FakeAnswer FakeAnswer::raw(int httpStatus, QByteArray contentType, QByteArray body) {
    return FakeAnswer{httpStatus, std::move(contentType), std::move(body), {}, {}};
}

FakeBackend::FakeBackend(quint16 port, QObject* parent) : QObject(parent) {
    m_server.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        handle(request, std::move(responder));
    });
    m_port = m_server.listen(QHostAddress::LocalHost, port);
    if (m_port == 0)
        throw std::runtime_error("FakeBackend: cannot listen on 127.0.0.1");
}

FakeBackend::~FakeBackend() = default;

QString FakeBackend::rootUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}
QString FakeBackend::apiUrl() const {
    return rootUrl() + QStringLiteral("/api");
}

void FakeBackend::enqueue(const QString& path, FakeAnswer answer) {
    m_queued[path].push_back(std::move(answer));
}

void FakeBackend::setAnswer(const QString& path, FakeAnswer answer) {
    m_handlers.insert(path, [answer](const FakeRequest&) { return answer; });
}

void FakeBackend::setHandler(const QString& path, FakeHandler handler) {
    m_handlers.insert(path, std::move(handler));
}

void FakeBackend::addRoute(const QByteArray& method, const QString& pattern, dev::DevHandler handler) {
    m_routes.emplace_back(dev::routeSegments(pattern), dev::DevRoute{method, pattern, std::move(handler)});
}

void FakeBackend::clearScripts() {
    m_queued.clear();
    m_handlers.clear();
}

std::vector<FakeRequest> FakeBackend::requestsTo(const QString& path) const {
    std::vector<FakeRequest> out;
    for (const auto& r : m_log)
        if (r.apiPath == path)
            out.push_back(r);
    return out;
}

int FakeBackend::count(const QString& path) const {
    return static_cast<int>(requestsTo(path).size());
}

const FakeRequest& FakeBackend::last() const {
    if (m_log.empty())
        throw std::logic_error("FakeBackend: no request arrived");
    return m_log.back();
}

void FakeBackend::handle(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    FakeRequest r;
    r.method = methodName(request.method());
    r.path = request.url().path();
    r.apiPath = r.path.startsWith(QLatin1String("/api/")) ? r.path.mid(4) : r.path;
    r.rawPath = request.url().path(QUrl::FullyEncoded);
    r.rawQuery = request.url().query(QUrl::FullyEncoded);
    r.query = request.query();
    for (const auto& h : request.headers())
        r.headers.insert(h.first.toLower(), h.second);
    r.body = request.body();
    m_log.push_back(r);

    FakeAnswer answer;
    auto queued = m_queued.find(r.apiPath);
    if (queued != m_queued.end() && !queued->empty()) {
        answer = std::move(queued->front());
        queued->pop_front();
    } else if (auto handler = m_handlers.find(r.apiPath); handler != m_handlers.end()) {
        answer = (*handler)(r);
    } else if (auto routed = routeAnswer(r)) {
        answer = std::move(*routed);
    } else {
        answer = FakeAnswer::raw(
            404, "application/json",
            dumpJson(Json{{"status", 404}, {"message", "no script for " + r.apiPath.toStdString()}}));
    }
    emit requestReceived();
    if (answer.held) {
        m_maxPending = qMax(m_maxPending, ++m_pending);
        m_held.emplace_back(std::make_shared<QHttpServerResponder>(std::move(responder)), answer);
    } else if (answer.delay.count() > 0) {
        m_maxPending = qMax(m_maxPending, ++m_pending);
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        QTimer::singleShot(answer.delay, this, [this, held, answer] {
            --m_pending;
            write(*held, answer);
        });
    } else {
        m_maxPending = qMax(m_maxPending, 1);
        write(responder, answer);
    }
}

std::optional<FakeAnswer> FakeBackend::routeAnswer(const FakeRequest& r) const {
    const QString encoded = r.rawPath.startsWith(QLatin1String("/api/")) ? r.rawPath.mid(4) : r.rawPath;
    const QStringList segments = dev::routeSegments(encoded);
    for (const auto& [pattern, route] : m_routes) {
        QHash<QString, QString> params;
        if (route.method == r.method && dev::matchRoute(pattern, segments, params))
            return fakeAnswer(dev::answer(route.handler, devRequest(r, std::move(params))));
    }
    return std::nullopt;
}

void FakeBackend::releaseHeld() {
    auto held = std::exchange(m_held, {});
    for (auto& [responder, answer] : held) {
        --m_pending;
        write(*responder, answer);
    }
}

void mountHosting(FakeBackend& backend, dev::FakeHosting& hosting) {
    for (const auto* routes : {&hosting.apiRoutes(), &hosting.controlRoutes()})
        for (const dev::DevRoute& route : *routes)
            backend.addRoute(route.method, route.pattern, route.handler);
}

ApiService& provideApiServices(AppContext& context, FakeBackend& backend) {
    context.mutableConfig().apiUrl = backend.apiUrl();
    if (!context.has<HttpClient>())
        context.provide<HttpClient>(std::make_unique<HttpClient>());
    if (!context.has<SecretStore>())
        context.provide<SecretStore>(std::make_unique<FakeSecretStore>());
    if (!context.has<UserService>())
        context.provide<UserService>(std::make_unique<UserService>(context));
    return context.provide<ApiService>(std::make_unique<ApiService>(context));
}

bool allAnswersHandled(AppContext& context) {
    return context.get<HttpClient>().inFlight() == 0;
}

} // namespace orvo::test
