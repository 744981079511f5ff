#include "dev_backend.h"

#include "foundation/diag.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace orvo::dev {

namespace {

QByteArray methodName(QHttpServerRequest::Method m) {
    switch (m) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    default:
        return "OTHER";
    }
}

} // namespace

// The request types and envelope answers are defined in dev_request.cpp.

Json pageOf(const std::vector<Json>& items, qint64 page, qint64 size) {
    page = std::max<qint64>(page, 1);
    size = std::clamp<qint64>(size, 1, 200);
    const qint64 total = qint64(items.size());
    const qint64 pages = (total + size - 1) / size;
    Json list = Json::array();
    for (qint64 i = (page - 1) * size; i < std::min(total, page * size); ++i)
        list.push_back(items[size_t(i)]);
    return Json{{"list", list}, {"isNested", page < pages}, {"totalCount", total}, {"totalPages", pages}};
}

Json pageOf(const std::vector<Json>& items, const DevRequest& request) {
    const qint64 size = request.queryValue(QStringLiteral("pageSize")).toLongLong();
    return pageOf(items, request.queryValue(QStringLiteral("currentPage")).toLongLong(),
                  size > 0 ? size : 10);
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

DevBackend::DevBackend(QObject* parent)
    : QObject(parent), m_ws(std::make_unique<QWebSocketServer>(QStringLiteral("orvo-dev-push"),
                                                               QWebSocketServer::NonSecureMode)) {
    m_http.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        dispatch(request, std::move(responder));
    });
    connect(m_ws.get(), &QWebSocketServer::newConnection, this, &DevBackend::onWsConnection);

    control("POST", "/dev/fail-next", [this](const DevRequest& r) {
        const Json j = r.json();
        m_failNext.insert(readString(j, "path"), static_cast<int>(readInt(j, "n", 1)));
        return ok();
    });
    control("POST", "/dev/slow", [this](const DevRequest& r) {
        const Json j = r.json();
        const qint64 rate = readInt(j, "bytesPerSecond", 0);
        if (rate <= 0)
            m_slow.remove(readString(j, "path"));
        else
            m_slow.insert(readString(j, "path"), rate);
        return ok();
    });
    control("POST", "/dev/push", [this](const DevRequest& r) {
        const Json j = r.json();
        const Json body = j.contains("body") ? j["body"] : Json::object();
        push(readString(j, "userId"), readString(j, "type"), body);
        return ok(Json{{"connections", pushConnections()}});
    });
    for (const DevRoute& route : m_signed.routes())
        control(route.method, route.pattern, route.handler);
}

DevBackend::~DevBackend() {
    // Closing the push server disconnects the sockets still open; their handlers must not run
    // on the members already gone by then.
    for (auto it = m_sockets.cbegin(); it != m_sockets.cend(); ++it)
        it.key()->disconnect(this);
}

void DevBackend::api(const QByteArray& method, const QString& pattern, DevHandler handler) {
    m_apiRoutes.push_back(Route{method, routeSegments(pattern), std::move(handler)});
}

void DevBackend::control(const QByteArray& method, const QString& pattern, DevHandler handler) {
    m_controlRoutes.push_back(Route{method, routeSegments(pattern), std::move(handler)});
}

quint16 DevBackend::listen(quint16 httpPort, quint16 wsPort) {
    m_httpPort = m_http.listen(QHostAddress::LocalHost, httpPort);
    if (m_httpPort == 0)
        return 0;
    if (!m_ws->listen(QHostAddress::LocalHost, wsPort))
        return 0;
    m_wsPort = m_ws->serverPort();
    return m_httpPort;
}

QString DevBackend::userForToken(const QString& token) const {
    return m_tokens.value(token);
}

QString DevBackend::issueToken(const QString& userId) {
    const QString token = QStringLiteral("dev-%1-%2")
                              .arg(userId)
                              .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    m_tokens.insert(token, userId);
    return token;
}

void DevBackend::revokeToken(const QString& token) {
    m_tokens.remove(token);
}

DevHandler DevBackend::signedIn(DevUserHandler handler) {
    return [this, handler = std::move(handler)](const DevRequest& r) {
        const QString userId = userForToken(r.token);
        if (r.token.isEmpty() || userId.isEmpty())
            return fail(401, QStringLiteral("登录已过期，请重新登录"));
        return handler(r, userId);
    };
}

Json DevBackend::userView(const DevRequest& request, const QString& userId) const {
    if (m_userView)
        return m_userView(request, userId);
    auto it = m_users.constFind(userId);
    return it == m_users.cend() ? Json() : withMediaUrls(request, it.value());
}

const DevFile* DevBackend::file(const QString& name) const {
    auto it = m_files.constFind(name);
    return it == m_files.cend() ? nullptr : &it.value();
}

const DevHandler* DevBackend::pushDemo(const QString& kind) const {
    auto it = m_pushDemos.constFind(kind);
    return it == m_pushDemos.cend() ? nullptr : &it.value();
}

std::optional<DevReply> DevBackend::injectedFailure(const QString& path) {
    auto it = m_failNext.find(path);
    if (it == m_failNext.end() || it.value() <= 0)
        return std::nullopt;
    if (--it.value() == 0)
        m_failNext.erase(it);
    return fail(500, QStringLiteral("开发后端注入的失败"));
}

void DevBackend::dispatch(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    DevRequest r;
    r.method = methodName(request.method());
    r.query = request.query();
    r.body = request.body();
    for (const auto& h : request.headers())
        r.headers.insert(h.first.toLower(), h.second);
    const QByteArray auth = r.headers.value("authorization");
    if (auth.startsWith("Bearer "))
        r.token = QString::fromUtf8(auth.mid(7));

    QString path = request.url().path();
    // Segments are cut from the path as sent, so an encoded "/" inside a parameter (a pasted
    // link as an invitation code) stays in that parameter; matchRoute() decodes each one.
    QString encoded = request.url().path(QUrl::FullyEncoded);
    const bool isApi = path.startsWith(QLatin1String("/api/"));
    const std::vector<Route>& routes = isApi ? m_apiRoutes : m_controlRoutes;
    if (isApi) {
        path = path.mid(4);
        encoded = encoded.mid(4);
    }
    r.path = path;
    const QStringList segments = routeSegments(encoded);

    for (const Route& route : routes) {
        QHash<QString, QString> params;
        if (route.method != r.method || !matchRoute(route.segments, segments, params))
            continue;
        r.params = std::move(params);
        DevReply reply;
        if (auto injected = isApi ? injectedFailure(path) : std::nullopt) {
            reply = *injected;
        } else {
            reply = answer(route.handler, r);
        }
        const qint64 rate = m_slow.value(path, 0);
        if (rate > 0) {
            // The whole answer arrives after the time it would take at that rate.
            auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
            // The server deletes a connection's socket when the caller hangs up; the answer then
            // has nowhere to go.
            const QPointer<QTcpSocket> socket(held->socket());
            const qint64 ms = qMax<qint64>(1, reply.body.size() * 1000 / rate);
            QTimer::singleShot(ms, this, [held, socket, reply] {
                if (socket && socket->state() == QAbstractSocket::ConnectedState)
                    send(*held, reply);
            });
        } else {
            send(responder, reply);
        }
        return;
    }
    diag(QStringLiteral("dev-backend: no route for %1 %2")
             .arg(QString::fromLatin1(r.method), request.url().path()));
    send(responder,
         raw(404, "application/json", dumpJson(Json{{"status", 404}, {"message", "no such endpoint"}})));
}

void DevBackend::send(QHttpServerResponder& responder, const DevReply& reply) {
    std::vector<std::pair<QByteArray, QByteArray>> headers = reply.headers;
    headers.emplace_back("Content-Type", reply.contentType);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.httpStatus));
    for (const auto& h : headers)
        responder.writeHeader(h.first, h.second);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeHeader("Connection", "close");
    responder.writeBody(reply.body);
}

void DevBackend::onWsConnection() {
    while (QWebSocket* socket = m_ws->nextPendingConnection()) {
        // The token travels as the only sub-protocol.
        const QString token = socket->request().rawHeader("Sec-WebSocket-Protocol").trimmed();
        const QString userId = userForToken(token);
        if (userId.isEmpty()) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("unknown token"));
            socket->deleteLater();
            continue;
        }
        // Every message goes out as one frame. Split at a fixed byte count, a text message can
        // break inside a character, and the client's WebSocket library refuses a text frame that
        // ends in part of one (close 1007) instead of joining it with the next.
        socket->setOutgoingFrameSize(QWebSocket::maxOutgoingFrameSize());
        m_sockets.insert(socket, userId);
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            m_sockets.remove(socket);
            socket->deleteLater();
        });
        connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) {
            if (text == QLatin1String("pong"))
                return;
            diag(QStringLiteral("dev-backend: push message from client: %1").arg(text.left(200)));
            const QString sender = m_sockets.value(socket);
            try {
                const Json frame = parseJson(text);
                const QString type = readString(frame, "type");
                const Json body = frame.value("body", Json::object());
                for (const DevClientMessage& handler : m_clientMessages)
                    handler(sender, type, body);
            } catch (const std::exception& e) {
                diag(QStringLiteral("dev-backend: unreadable push message: %1")
                         .arg(QString::fromUtf8(e.what())));
            }
        });
        auto* ping = new QTimer(socket);
        ping->setInterval(30000);
        connect(ping, &QTimer::timeout, socket, [socket] {
            socket->sendTextMessage(
                QString::fromUtf8(dumpJson(Json{{"type", "ping"}, {"body", Json::object()}})));
        });
        ping->start();
    }
}

void DevBackend::push(const QString& userId, const QString& type, const Json& body) {
    const QString frame = QString::fromUtf8(dumpJson(Json{{"type", type}, {"body", body}}));
    for (auto it = m_sockets.cbegin(); it != m_sockets.cend(); ++it)
        if (userId.isEmpty() || it.value() == userId)
            it.key()->sendTextMessage(frame);
}

int DevBackend::pushConnections() const {
    return m_sockets.size();
}

} // namespace orvo::dev
