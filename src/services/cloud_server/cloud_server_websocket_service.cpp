#include "services/cloud_server/cloud_server_websocket_service.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/session.h"
#include "models/cloud_server/cloud_server.h"
#include "models/cloud_server/daemon_frame.h"
#include "models/cloud_server/texts.h"

#include <QNetworkRequest>
#include <QUrl>
#include <QWebSocket>
#include <deque>

namespace orvo {

namespace t = cloud_server_texts;

namespace {

// Console lines and statistics are small; a larger message is a broken or hostile daemon.
constexpr qint64 kMaxIncomingMessageBytes = 4 * 1024 * 1024;
// A daemon that never answers the close handshake does not keep the socket alive.
constexpr std::chrono::seconds kCloseGrace{5};

const QString kRed = QStringLiteral("\x1b[1;31m");
const QString kReset = QStringLiteral("\x1b[0m");

bool isDaemonAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"ws" || scheme == u"wss");
}

Json nullArgs() {
    return Json::array({nullptr});
}

const char* stateName(CloudServerWebSocketService::PowerAction action) {
    switch (action) {
    case CloudServerWebSocketService::PowerAction::Start:
        return "start";
    case CloudServerWebSocketService::PowerAction::Stop:
        return "stop";
    case CloudServerWebSocketService::PowerAction::Restart:
        return "restart";
    case CloudServerWebSocketService::PowerAction::Kill:
        return "kill";
    }
    return "";
}

bool allows(CloudServerWebSocketService::PowerAction action, const QString& state) {
    switch (action) {
    case CloudServerWebSocketService::PowerAction::Start:
        return state == u"offline";
    case CloudServerWebSocketService::PowerAction::Stop:
        return state == u"running" || state == u"starting";
    case CloudServerWebSocketService::PowerAction::Restart:
        return state == u"running";
    case CloudServerWebSocketService::PowerAction::Kill:
        return state == u"stopping";
    }
    return false;
}

} // namespace

// One connection attempt of one server, from opening its socket until it is replaced or closed.
struct CloudServerWebSocketService::Attempt {
    QString serverId;
    std::uint64_t generation = 0;
    QWebSocket* socket = nullptr; // a child of the service, released by releaseSocket()
    // Every token sent on this socket and the address's query: kept out of every line.
    QStringList secrets;
    QString firstToken;
    // Set by the first "auth success", never reset: from then on the attempt is its record's
    // connection and its frames are handled.
    bool authenticated = false;
    // Frames that arrived after the event-loop turn's budget was spent, in arrival order.
    std::deque<QString> pending;
    bool drainScheduled = false;
};

namespace {

void releaseSocket(QObject* service, QWebSocket* socket) {
    QObject::disconnect(socket, nullptr, service, nullptr);
    if (socket->state() == QAbstractSocket::ConnectedState) {
        QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kCloseGrace, socket, &QObject::deleteLater);
        socket->close(QWebSocketProtocol::CloseCodeNormal);
    } else {
        socket->abort();
        socket->deleteLater();
    }
}

} // namespace

CloudServerWebSocketService::CloudServerWebSocketService(ApiService& api, const SessionIdentity& session,
                                                         QObject* parent)
    : QObject(parent), m_api(api), m_session(session) {
    QObject::connect(&m_statsTimer, &QTimer::timeout, this, &CloudServerWebSocketService::sendStats);
}

CloudServerWebSocketService::~CloudServerWebSocketService() {
    for (const auto& attempt : std::as_const(m_attempts)) {
        QObject::disconnect(attempt->socket, nullptr, this, nullptr);
        attempt->socket->abort();
    }
}

CloudServerWebSocketService& CloudServerWebSocketService::instance() {
    return AppContext::current().get<CloudServerWebSocketService>();
}

void CloudServerWebSocketService::setServers(const QList<std::shared_ptr<CloudServer>>& servers) {
    disconnectAll();
    m_order.clear();
    m_records.clear();
    for (const auto& record : servers) {
        if (!record)
            continue;
        if (!m_records.contains(record->id))
            m_order.append(record->id);
        m_records.insert(record->id, record);
    }
    fireAndForget(connectAllServers(m_generation.current()), QStringLiteral("连接云服务器失败"));
}

QList<std::shared_ptr<CloudServer>> CloudServerWebSocketService::servers() const {
    QList<std::shared_ptr<CloudServer>> list;
    list.reserve(m_order.size());
    for (const QString& id : m_order)
        list.append(m_records.value(id));
    return list;
}

std::shared_ptr<CloudServer> CloudServerWebSocketService::getServerById(const QString& id) const {
    return m_records.value(id);
}

QCoro::Task<> CloudServerWebSocketService::connectAllServers(std::uint64_t generation) {
    const SessionGuard guard(this, m_session);
    // A newer list, a disconnectAll() or a sign-out ends this pass at its next step.
    const auto current = [this, generation, &guard] { return guard && m_generation.isCurrent(generation); };
    const QList<std::shared_ptr<CloudServer>> snapshot = servers();
    for (const auto& record : snapshot) {
        if (!current())
            co_return;
        if (record->state == u"expire") {
            record->setStatus(QStringLiteral("suspended"));
            notify(record->id);
            continue;
        }
        record->setRunningStatus(QStringLiteral("connecting"));
        notify(record->id);
        std::optional<WebsocketInfo> info = co_await getWebsocketInfo(record->id);
        if (!current())
            co_return;
        if (!info) {
            record->setRunningStatus(QStringLiteral("error"));
            notify(record->id);
            continue;
        }
        connect(record->id, *info);
    }
    m_statsTimer.start(m_statsInterval);
}

QCoro::Task<std::optional<WebsocketInfo>> CloudServerWebSocketService::getWebsocketInfo(QString serverId) {
    try {
        QCoro::Task<WebsocketInfo> request = m_api.getWebsocket(serverId);
        co_return co_await std::move(request);
    } catch (const std::exception& e) {
        diag(QStringLiteral("获取WebSocket连接信息失败: ") + QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}

void CloudServerWebSocketService::connect(const QString& serverId, const WebsocketInfo& info) {
    const std::shared_ptr<CloudServer> record = m_records.value(serverId);
    if (!record)
        return;
    disconnect(serverId);
    record->setRunningStatus(QStringLiteral("connecting"));
    notify(serverId);

    const QUrl url(info.socket, QUrl::StrictMode);
    if (!isDaemonAddress(url)) {
        diag(QStringLiteral("WebSocket连接创建失败: ") + t::kUnsupportedAddress);
        failConnection(serverId, t::kConnectionCreateFailedLine, t::kUnsupportedAddress);
        return;
    }
    auto attempt = std::make_shared<Attempt>();
    attempt->serverId = serverId;
    attempt->generation = m_generation.current();
    attempt->firstToken = info.token;
    attempt->secrets << info.token;
    if (url.hasQuery())
        attempt->secrets << url.query(QUrl::FullyEncoded) << url.query(QUrl::FullyDecoded);
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket->setMaxAllowedIncomingMessageSize(kMaxIncomingMessageBytes);
    attempt->socket = socket;
    const std::weak_ptr<Attempt> weak = attempt;
    // Each slot holds the attempt while it runs: an update callback may replace it meanwhile.
    QObject::connect(socket, &QWebSocket::connected, this, [this, weak] {
        if (auto a = weak.lock())
            onConnected(a);
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, this, [this, weak](const QString& message) {
        if (auto a = weak.lock())
            receive(a, message);
    });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, weak] {
        if (auto a = weak.lock())
            onError(a);
    });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this, weak] {
        if (auto a = weak.lock())
            onClosed(a);
    });
    m_attempts.insert(serverId, attempt);
    socket->open(QNetworkRequest(url));
}

void CloudServerWebSocketService::disconnect(const QString& serverId) {
    const std::shared_ptr<CloudServer> record = m_records.value(serverId);
    if (!record)
        return;
    dropAttempt(serverId);
    record->isAuthenticated = false;
}

void CloudServerWebSocketService::disconnectAll() {
    for (const QString& id : std::as_const(m_order))
        disconnect(id);
    m_generation.next();
}

bool CloudServerWebSocketService::canPerform(const QString& serverId, PowerAction action) const {
    const std::shared_ptr<CloudServer> record = m_records.value(serverId);
    return record && record->isAuthenticated && record->runningStatus &&
           allows(action, *record->runningStatus);
}

bool CloudServerWebSocketService::startServer(const QString& serverId) {
    return perform(serverId, PowerAction::Start);
}

bool CloudServerWebSocketService::stopServer(const QString& serverId) {
    return perform(serverId, PowerAction::Stop);
}

bool CloudServerWebSocketService::restartServer(const QString& serverId) {
    return perform(serverId, PowerAction::Restart);
}

bool CloudServerWebSocketService::killServer(const QString& serverId) {
    return perform(serverId, PowerAction::Kill);
}

bool CloudServerWebSocketService::perform(const QString& serverId, PowerAction action) {
    return canPerform(serverId, action) &&
           sendMessage(serverId, QStringLiteral("set state"), Json::array({stateName(action)}));
}

bool CloudServerWebSocketService::sendCommand(const QString& serverId, const QString& command) {
    const std::shared_ptr<CloudServer> record = m_records.value(serverId);
    return record && record->isAuthenticated &&
           sendMessage(serverId, QStringLiteral("send command"), Json::array({command}));
}

bool CloudServerWebSocketService::sendMessage(const QString& serverId, const QString& event, Json args) {
    Attempt* attempt = connectionOf(serverId);
    if (!attempt || attempt->socket->state() != QAbstractSocket::ConnectedState)
        return false;
    attempt->socket->sendTextMessage(DaemonFrame::encode(event, std::move(args)));
    return true;
}

void CloudServerWebSocketService::sendAuth(const QString& serverId, const QString& token) {
    Attempt* attempt = connectionOf(serverId);
    if (!attempt) {
        diag(QStringLiteral("无法发送认证消息：服务器 ") + serverId + QStringLiteral(" 未连接"));
        return;
    }
    attempt->secrets << token;
    sendMessage(serverId, QStringLiteral("auth"), Json::array({token}));
}

QCoro::Task<> CloudServerWebSocketService::refreshToken(QString serverId) {
    if (!m_records.contains(serverId) || !connectionOf(serverId))
        co_return;
    const std::weak_ptr<Attempt> attempt = m_attempts.value(serverId);
    const SessionGuard guard(this, m_session);
    std::optional<WebsocketInfo> info = co_await getWebsocketInfo(serverId);
    // Only the connection that asked is renewed.
    if (!guard || attempt.expired() || m_attempts.value(serverId) != attempt.lock() ||
        !isCurrent(*attempt.lock()))
        co_return;
    if (!info) {
        diag(QStringLiteral("获取新的WebSocket令牌失败"));
        co_return;
    }
    sendAuth(serverId, info->token);
}

void CloudServerWebSocketService::onConnected(const std::shared_ptr<Attempt>& attempt) {
    if (isCurrent(*attempt))
        attempt->socket->sendTextMessage(
            DaemonFrame::encode(QStringLiteral("auth"), Json::array({attempt->firstToken})));
}

void CloudServerWebSocketService::onTextMessage(const std::shared_ptr<Attempt>& attempt,
                                                const QString& message) {
    if (!isCurrent(*attempt))
        return;
    const std::optional<DaemonFrame> frame = DaemonFrame::decode(message, attempt->secrets);
    const std::shared_ptr<CloudServer> record = m_records.value(attempt->serverId);
    if (!frame || !record)
        return;
    if (!attempt->authenticated) {
        // Frames before the daemon accepted the token are dropped.
        if (frame->event == u"auth success")
            authenticate(*attempt, *record);
        return;
    }
    switch (frame->applyTo(*record, attempt->secrets)) {
    case DaemonFrame::Effect::None:
        break;
    case DaemonFrame::Effect::Notify:
        notify(attempt->serverId);
        break;
    case DaemonFrame::Effect::RefreshToken:
        fireAndForget(refreshToken(attempt->serverId), QStringLiteral("刷新WebSocket令牌失败"));
        break;
    }
}

void CloudServerWebSocketService::receive(const std::shared_ptr<Attempt>& attempt, const QString& message) {
    if (!attempt->pending.empty() || turnSpent() >= kFrameBudget) {
        attempt->pending.push_back(message);
        scheduleDrain(attempt);
        return;
    }
    onTextMessage(attempt, message);
}

void CloudServerWebSocketService::scheduleDrain(const std::shared_ptr<Attempt>& attempt) {
    if (std::exchange(attempt->drainScheduled, true))
        return;
    const std::weak_ptr<Attempt> weak = attempt;
    QTimer::singleShot(0, this, [this, weak] {
        const auto a = weak.lock();
        if (!a)
            return;
        a->drainScheduled = false;
        while (!a->pending.empty() && turnSpent() < kFrameBudget) {
            const QString message = std::move(a->pending.front());
            a->pending.pop_front();
            onTextMessage(a, message);
        }
        if (!a->pending.empty())
            scheduleDrain(a);
    });
}

std::chrono::milliseconds CloudServerWebSocketService::turnSpent() {
    if (!std::exchange(m_turnActive, true)) {
        m_turn.start();
        // Queued behind the events of this turn: the next turn starts a new budget.
        QTimer::singleShot(0, this, [this] { m_turnActive = false; });
    }
    return std::chrono::milliseconds(m_turn.elapsed());
}

void CloudServerWebSocketService::authenticate(Attempt& attempt, CloudServer& record) {
    attempt.authenticated = true;
    record.isAuthenticated = true;
    record.initTerminal();
    sendMessage(attempt.serverId, QStringLiteral("send stats"), nullArgs());
    sendMessage(attempt.serverId, QStringLiteral("send logs"), nullArgs());
}

void CloudServerWebSocketService::onError(const std::shared_ptr<Attempt>& attempt) {
    if (!isCurrent(*attempt))
        return;
    const QString error = DaemonFrame::redacted(attempt->socket->errorString(), attempt->secrets);
    diag(QStringLiteral("WebSocket连接错误: ") + error);
    failConnection(attempt->serverId, t::kConnectionErrorLine, error);
}

void CloudServerWebSocketService::onClosed(const std::shared_ptr<Attempt>& attempt) {
    if (!isCurrent(*attempt))
        return;
    if (!attempt->authenticated)
        diag(QStringLiteral("WebSocket连接关闭，认证未完成"));
    // The shown state stays: the record only leaves this with the next list.
    if (const std::shared_ptr<CloudServer> record = m_records.value(attempt->serverId))
        record->isAuthenticated = false;
}

void CloudServerWebSocketService::failConnection(const QString& serverId, const QString& line,
                                                 const QString& error) {
    const std::shared_ptr<CloudServer> record = m_records.value(serverId);
    if (!record)
        return;
    record->isAuthenticated = false;
    record->setRunningStatus(QStringLiteral("error"));
    record->addConsoleMessage(kRed + line + error + kReset);
    notify(serverId);
}

void CloudServerWebSocketService::sendStats() {
    const QStringList ids = m_order;
    for (const QString& id : ids)
        if (const std::shared_ptr<CloudServer> record = m_records.value(id);
            record && record->isAuthenticated)
            sendMessage(id, QStringLiteral("send stats"), nullArgs());
}

bool CloudServerWebSocketService::isCurrent(const Attempt& attempt) const {
    const auto it = m_attempts.constFind(attempt.serverId);
    return it != m_attempts.cend() && it->get() == &attempt && m_generation.isCurrent(attempt.generation);
}

CloudServerWebSocketService::Attempt*
CloudServerWebSocketService::connectionOf(const QString& serverId) const {
    const auto it = m_attempts.constFind(serverId);
    return it != m_attempts.cend() && (*it)->authenticated ? it->get() : nullptr;
}

void CloudServerWebSocketService::dropAttempt(const QString& serverId) {
    if (const std::shared_ptr<Attempt> attempt = m_attempts.take(serverId))
        releaseSocket(this, attempt->socket);
}

void CloudServerWebSocketService::notify(const QString& serverId) {
    if (m_onServerUpdated)
        m_onServerUpdated(serverId);
}

} // namespace orvo
