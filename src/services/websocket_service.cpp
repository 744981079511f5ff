#include "services/websocket_service.h"

#include "app/app_context.h"
#include "foundation/diag.h"

#include <QNetworkRequest>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>

namespace orvo {

namespace {

// A push body is a few kilobytes; a larger message is a broken or hostile server.
constexpr quint64 maxIncomingMessageBytes = 16 * 1024 * 1024;

QString text(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

// ---- ListenerHandle ----

WebSocketService::ListenerHandle::ListenerHandle(WebSocketService* service, QString type, ListenerId id)
    : m_service(service), m_type(std::move(type)), m_id(id) {}

WebSocketService::ListenerHandle::~ListenerHandle() {
    reset();
}

WebSocketService::ListenerHandle::ListenerHandle(ListenerHandle&& other) noexcept
    : m_service(std::move(other.m_service)), m_type(std::move(other.m_type)), m_id(other.m_id) {
    other.m_service.clear();
    other.m_id = 0;
}

WebSocketService::ListenerHandle&
WebSocketService::ListenerHandle::operator=(ListenerHandle&& other) noexcept {
    if (this != &other) {
        reset();
        m_service = std::move(other.m_service);
        m_type = std::move(other.m_type);
        m_id = other.m_id;
        other.m_service.clear();
        other.m_id = 0;
    }
    return *this;
}

void WebSocketService::ListenerHandle::reset() {
    if (m_service && m_id != 0)
        m_service->removeListener(m_type, m_id);
    m_service.clear();
    m_id = 0;
}

// ---- WebSocketService ----

WebSocketService::WebSocketService(AppContext& context, QObject* parent)
    : QObject(parent), m_context(context), m_session(SessionSource::fromUserService(context)) {
    m_reconnectTimer.setSingleShot(true);
    m_reconnectTimer.setInterval(defaultReconnectInterval);
    QObject::connect(&m_reconnectTimer, &QTimer::timeout, this, [this] { connect(); });
}

WebSocketService::~WebSocketService() {
    m_reconnectTimer.stop();
    if (QWebSocket* socket = m_channel) {
        QObject::disconnect(socket, nullptr, this, nullptr);
        socket->abort();
    }
}

WebSocketService& WebSocketService::instance() {
    return AppContext::current().get<WebSocketService>();
}

void WebSocketService::setReconnectInterval(std::chrono::milliseconds interval) {
    m_reconnectTimer.setInterval(interval);
}

void WebSocketService::init() {
    if (m_session.isLoggedIn && m_session.isLoggedIn())
        connect();
}

void WebSocketService::connect() {
    if (m_channel || m_connecting)
        return;
    m_connecting = true;
    m_closedByRequest = false;
    m_reconnectTimer.stop();

    if (!m_session.isLoggedIn || !m_session.isLoggedIn()) {
        diag(QStringLiteral("WebSocket连接失败: 用户未登录"));
        m_connecting = false;
        return;
    }
    const std::optional<QString> token = m_session.token ? m_session.token() : std::nullopt;
    if (!token || token->isEmpty()) {
        diag(QStringLiteral("WebSocket连接失败: 未获取到token"));
        m_connecting = false;
        return;
    }

    const QString address = m_context.config().wsUrl;
    diag(QStringLiteral("正在连接WebSocket: ") + address + QStringLiteral("，使用token作为protocol"));
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("ws") && scheme != QLatin1String("wss"))) {
        diag(QStringLiteral("WebSocket连接错误: 无效的地址"));
        m_connecting = false;
        reconnect();
        return;
    }

    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket->setMaxAllowedIncomingMessageSize(maxIncomingMessageBytes);
    m_channel = socket;
    // Every slot checks that the signal comes from the current socket: a socket that was
    // replaced may still report its close or error late, and must not touch the new one.
    QObject::connect(socket, &QWebSocket::connected, this, [this, socket] { onConnected(socket); });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                     [this, socket] { onError(socket); });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this, socket] { onClosed(socket); });
    QObject::connect(socket, &QWebSocket::textMessageReceived, this,
                     [this, socket](const QString& frame) { onTextFrame(socket, frame); });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, this,
                     [this, socket] { onBinaryFrame(socket); });

    QWebSocketHandshakeOptions options;
    options.setSubprotocols({*token});
    socket->open(QNetworkRequest(url), options);
    m_connecting = false;
}

void WebSocketService::disconnect() {
    m_closedByRequest = true;
    m_reconnectTimer.stop();
    if (QWebSocket* socket = m_channel) {
        m_channel = nullptr;
        QObject::disconnect(socket, nullptr, this, nullptr);
        QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        // A server that never answers the close handshake does not keep the socket alive.
        QTimer::singleShot(std::chrono::seconds(5), socket, &QObject::deleteLater);
        socket->close(QWebSocketProtocol::CloseCodeNormal);
    }
    diag(QStringLiteral("WebSocket已断开连接"));
}

void WebSocketService::sendMessage(const Json& body) {
    sendText(dumpJsonText(Json{{"type", "upload_latency"}, {"body", body}}));
}

WebSocketService::ListenerId WebSocketService::addListener(const QString& type, Listener listener) {
    return m_dispatcher.addListener(type, std::move(listener));
}

void WebSocketService::removeListener(const QString& type, ListenerId id) {
    m_dispatcher.removeListener(type, id);
}

WebSocketService::ListenerHandle WebSocketService::listen(const QString& type, Listener listener) {
    const ListenerId id = addListener(type, std::move(listener));
    return ListenerHandle(this, type, id);
}

void WebSocketService::dispatch(const QString& type, const Json& body) {
    m_dispatcher.dispatch(type, body);
}

bool WebSocketService::isConnected() const {
    return m_channel && m_channel->state() == QAbstractSocket::ConnectedState;
}

int WebSocketService::listenerCount(const QString& type) const {
    return m_dispatcher.listenerCount(type);
}

void WebSocketService::onConnected(QWebSocket* socket) {
    if (!isCurrent(socket))
        return;
    diag(QStringLiteral("WebSocket连接成功"));
}

void WebSocketService::onTextFrame(QWebSocket* socket, const QString& frame) {
    if (!isCurrent(socket))
        return;
    try {
        if (m_dispatcher.handleTextFrame(frame) == PushDispatcher::FrameOutcome::Ping)
            sendText(QStringLiteral("pong"));
    } catch (const std::exception& e) {
        diag(QStringLiteral("WebSocket消息处理错误: ") + text(e));
    } catch (...) {
        diag(QStringLiteral("WebSocket消息处理错误: unknown failure"));
    }
}

void WebSocketService::onBinaryFrame(QWebSocket* socket) {
    if (!isCurrent(socket))
        return;
    diag(QStringLiteral("消息监听总处理器遇到异常: 收到的不是文本帧"));
}

void WebSocketService::onError(QWebSocket* socket) {
    if (!isCurrent(socket))
        return;
    diag(QStringLiteral("WebSocket错误: ") + socket->errorString());
    reconnect();
}

void WebSocketService::onClosed(QWebSocket* socket) {
    if (!isCurrent(socket))
        return;
    diag(QStringLiteral("WebSocket连接已关闭"));
    if (m_closedByRequest)
        dropChannel();
    else
        reconnect();
}

void WebSocketService::reconnect() {
    if (m_closedByRequest)
        return;
    m_reconnectTimer.stop();
    dropChannel();
    m_reconnectTimer.start();
}

void WebSocketService::dropChannel() {
    QWebSocket* socket = m_channel;
    m_channel = nullptr;
    if (!socket)
        return;
    QObject::disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
}

void WebSocketService::sendText(const QString& frame) {
    QWebSocket* socket = m_channel;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (socket->sendTextMessage(frame) <= 0)
        diag(QStringLiteral("WebSocket发送消息失败: ") + socket->errorString());
}

} // namespace orvo
