#include "services/platform/desktop/http_service.h"

#include "app/app_context.h"
#include "foundation/navigator.h"
#include "os/foreground_window.h"
#include "providers/channel_provider.h"
#include "services/platform/desktop/http_service_exchange.h"
#include "services/platform/desktop/http_service_router.h"
#include "services/platform/texts.h"
#include "widgets/channel/channel_invite_dialog.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

namespace orvo {

namespace {

constexpr qint64 readChunk = 16 * 1024;
// After a refusal the rest of the request is read and dropped for a moment, so that closing
// does not reset the connection before the client has read the answer.
constexpr std::chrono::milliseconds lingerTime{300};
constexpr qint64 maxDrainBytes = 1024 * 1024;
// Time for a written answer to leave before the connection is cut.
constexpr std::chrono::milliseconds closeGrace{2000};

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

} // namespace

// One accepted connection: one request, one answer, then closed.
class HttpService::Connection : public QObject {
public:
    Connection(HttpService& service, QTcpSocket* socket)
        : QObject(&service), m_service(service), m_socket(socket),
          m_exchange(*service.m_router, service.m_limits) {
        m_service.m_open.push_back(this);
        socket->setParent(this);
        socket->setReadBufferSize(readChunk);
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, this, [this] { onDeadline(); });
        m_firstByte.setSingleShot(true);
        QObject::connect(&m_firstByte, &QTimer::timeout, this, [this] { onDeadline(); });
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this] { onReadable(); });
        QObject::connect(socket, &QTcpSocket::bytesWritten, this, [this] { onWritten(); });
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this] { finish(); });
        m_deadline.start(service.m_timeout);
        m_firstByte.start(std::min(service.m_firstByteTimeout, service.m_timeout));
        onReadable();
    }

    // Still waiting for (the rest of) its request.
    bool isWaiting() const { return m_phase == Phase::Reading && !m_finished; }
    // Makes room for a newer connection.
    void drop() {
        m_socket->abort();
        finish();
    }

private:
    enum class Phase { Reading, Answered, Lingering, Closing };

    void onReadable() {
        while (m_socket->bytesAvailable() > 0) {
            const QByteArray chunk = m_socket->read(readChunk);
            m_firstByte.stop();
            if (m_phase != Phase::Reading) {
                m_drained += chunk.size();
                if (m_drained > maxDrainBytes) {
                    m_socket->abort();
                    return;
                }
                continue;
            }
            if (auto response = m_exchange.feed(chunk))
                send(*response);
        }
    }

    void onDeadline() {
        switch (m_phase) {
        case Phase::Reading:
            if (auto response = m_exchange.timedOut())
                send(*response);
            break;
        case Phase::Lingering:
            close();
            break;
        case Phase::Answered:
        case Phase::Closing:
            m_socket->abort();
            break;
        }
    }

    void send(const HttpServiceResponse& response) {
        m_phase = Phase::Answered;
        m_firstByte.stop();
        m_socket->write(response.serialize());
        m_deadline.start(closeGrace);
        onWritten();
    }

    void onWritten() {
        if (m_phase != Phase::Answered || m_socket->bytesToWrite() > 0)
            return;
        if (m_exchange.requestComplete()) {
            close();
        } else {
            m_phase = Phase::Lingering;
            m_deadline.start(lingerTime);
        }
    }

    void close() {
        m_phase = Phase::Closing;
        m_deadline.start(closeGrace);
        m_socket->disconnectFromHost();
    }

    void finish() {
        if (m_finished)
            return;
        m_finished = true;
        m_deadline.stop();
        m_firstByte.stop();
        m_service.m_open.remove(this);
        deleteLater();
    }

    HttpService& m_service;
    QTcpSocket* m_socket;
    HttpServiceExchange m_exchange;
    QTimer m_deadline;
    QTimer m_firstByte;
    Phase m_phase = Phase::Reading;
    qint64 m_drained = 0;
    bool m_finished = false;
};

HttpService::HttpService(AppContext& context, quint16 port, QObject* parent)
    : QObject(parent), m_context(context), m_port(port), m_session(SessionSource::fromUserService(context)) {}

HttpService::~HttpService() {
    if (m_server)
        m_server->close();
    // Connections go before the router they use.
    const QObjectList kids = children();
    for (QObject* child : kids)
        if (child != m_server)
            delete child;
}

HttpService& HttpService::instance() {
    return AppContext::current().get<HttpService>();
}

void HttpService::start() {
    if (m_server)
        return;
    auto* server = new QTcpServer(this);
    if (!server->listen(QHostAddress::LocalHost, m_port)) {
        const QString cause = server->errorString();
        delete server;
        fail(platform_texts::serverStartFailed + cause);
    }
    m_server = server;
    HttpServiceHost& host = *this;
    m_router = std::make_unique<HttpServiceRouter>(
        HttpServicePolicy{server->serverPort(), m_context.config().webHost}, host);
    QObject::connect(server, &QTcpServer::newConnection, this, &HttpService::onNewConnection);
}

void HttpService::close() {
    if (m_server)
        m_server->close();
}

bool HttpService::isListening() const {
    return m_server && m_server->isListening();
}

quint16 HttpService::port() const {
    return m_server ? m_server->serverPort() : m_port;
}

void HttpService::onNewConnection() {
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        if (int(m_open.size()) >= maxConnections && !dropOldestWaiting()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        new Connection(*this, socket);
    }
}

bool HttpService::dropOldestWaiting() {
    for (Connection* connection : m_open) {
        if (connection->isWaiting()) {
            connection->drop();
            return true;
        }
    }
    return false;
}

void HttpService::showMainWindow() {
    QWidget* window = m_mainWindow ? m_mainWindow() : nullptr;
    if (!window)
        fail(platform_texts::noMainWindow);
    if (window->isMinimized())
        window->showNormal();
    else if (!window->isVisible())
        window->show();
}

void HttpService::bringMainWindowToFront() {
    QWidget* window = m_mainWindow ? m_mainWindow() : nullptr;
    if (!window)
        fail(platform_texts::noMainWindow);
    auto* foreground = m_context.find<ForegroundWindow>();
    if (!foreground || !foreground->bringToFront(static_cast<std::uintptr_t>(window->winId())))
        fail(platform_texts::foregroundUnavailable);
}

bool HttpService::isLoggedIn() {
    return m_session.isLoggedIn && m_session.isLoggedIn();
}

Navigator* HttpService::navigator() {
    return m_context.find<Navigator>();
}

QList<Channel> HttpService::joinedChannels() {
    auto* channels = m_context.find<ChannelProvider>();
    return channels ? channels->channels() : QList<Channel>();
}

bool HttpService::isInviteShown() {
    return !m_invite.isNull();
}

void HttpService::showInvite(const ChannelInviteInfo& invite) {
    if (m_presenter) {
        m_presenter(invite);
        return;
    }
    ChannelInviteDialogArgs args;
    args.channelIcon = invite.channelIcon;
    args.channelName = invite.channelName;
    args.code = invite.code;
    args.headPortrait = invite.headPortrait;
    args.nickname = invite.nickname;
    args.channelNum = invite.channelNum;
    args.channelOnlineNum = invite.channelOnlineNum;
    m_invite = ChannelInviteDialog::show(args, m_mainWindow ? m_mainWindow() : nullptr);
}

} // namespace orvo
