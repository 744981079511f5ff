#include "support/loopback_websocket_server.h"

#include <QNetworkRequest>
#include <QTcpSocket>
#include <QWebSocket>
#include <memory>

namespace orvo::test {

namespace {

// What every WebSocket client sends in its upgrade request.
bool isPlainUpgradeHeader(const QByteArray& name) {
    static const QByteArrayList plain = {"host",
                                         "upgrade",
                                         "connection",
                                         "sec-websocket-key",
                                         "sec-websocket-version",
                                         "sec-websocket-extensions",
                                         "origin",
                                         "user-agent",
                                         "pragma",
                                         "cache-control"};
    return plain.contains(name.toLower());
}

} // namespace

LoopbackWebSocketServer::LoopbackWebSocketServer(const QString& name, QObject* parent)
    : QObject(parent), m_ws(name, QWebSocketServer::NonSecureMode) {
    connect(&m_tcp, &QTcpServer::newConnection, this, &LoopbackWebSocketServer::onTcpConnection);
    connect(&m_ws, &QWebSocketServer::newConnection, this, &LoopbackWebSocketServer::onWebSocket);
}

LoopbackWebSocketServer::~LoopbackWebSocketServer() {
    for (Client& c : m_clients)
        if (c.socket)
            c.socket->abort();
}

bool LoopbackWebSocketServer::listen() {
    return m_tcp.listen(QHostAddress::LocalHost, 0);
}

int LoopbackWebSocketServer::openConnections() const {
    int n = 0;
    for (const Client& c : m_clients)
        if (c.socket && c.socket->state() == QAbstractSocket::ConnectedState)
            ++n;
    return n;
}

void LoopbackWebSocketServer::onTcpConnection() {
    while (QTcpSocket* tcp = m_tcp.nextPendingConnection()) {
        ++m_attempts;
        if (m_silent) {
            tcp->setParent(this);
            m_silentSockets.emplace_back(tcp);
            continue;
        }
        if (!m_refuse) {
            m_handedOver.emplace_back(tcp);
            m_ws.handleConnection(tcp);
            continue;
        }
        tcp->setParent(this);
        auto buffer = std::make_shared<QByteArray>();
        connect(tcp, &QTcpSocket::readyRead, this, [this, tcp, buffer] {
            buffer->append(tcp->readAll());
            if (!buffer->contains("\r\n\r\n"))
                return;
            for (const QByteArray& line : buffer->split('\n'))
                if (line.toLower().startsWith("sec-websocket-protocol:"))
                    m_protocols << QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
            tcp->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            tcp->disconnectFromHost();
        });
        connect(tcp, &QTcpSocket::disconnected, tcp, &QObject::deleteLater);
    }
}

void LoopbackWebSocketServer::onWebSocket() {
    while (QWebSocket* socket = m_ws.nextPendingConnection()) {
        ++m_accepted;
        socket->setParent(this);
        const QNetworkRequest request = socket->request();
        m_protocols << QString::fromLatin1(request.rawHeader("Sec-WebSocket-Protocol"));
        Client client{socket, nullptr, request.url().path(), {}, std::nullopt, {}, false};
        for (const QByteArray& name : request.rawHeaderList())
            if (!isPlainUpgradeHeader(name))
                client.extraHeaders << QString::fromLatin1(name);
        for (const auto& tcp : m_handedOver)
            if (tcp && tcp->peerPort() == socket->peerPort())
                client.tcp = tcp;
        m_clients.push_back(client);
        connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) {
            m_received << text;
            if (Client* c = clientOf(socket))
                c->received << text;
            emit textReceived(socket, text);
        });
        // A close frame from the client starts the closing handshake; a dropped TCP connection
        // does not.
        connect(socket, &QWebSocket::aboutToClose, this, [this, socket] {
            if (Client* c = clientOf(socket); c && !c->closedHere)
                c->peerCloseCode = int(socket->closeCode());
        });
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackWebSocketServer::closeHere(Client& client, QWebSocketProtocol::CloseCode code) {
    client.closedHere = true;
    client.socket->close(code);
}

LoopbackWebSocketServer::Client* LoopbackWebSocketServer::clientOf(QWebSocket* socket) {
    for (Client& c : m_clients)
        if (c.socket == socket)
            return &c;
    return nullptr;
}

LoopbackWebSocketServer::Client* LoopbackWebSocketServer::newest(const QString& path) {
    for (auto it = m_clients.rbegin(); it != m_clients.rend(); ++it)
        if (it->socket && it->socket->state() == QAbstractSocket::ConnectedState &&
            (path.isEmpty() || it->path == path))
            return &*it;
    return nullptr;
}

void LoopbackWebSocketServer::sendText(const QString& frame) {
    if (Client* c = newest())
        c->socket->sendTextMessage(frame);
}

void LoopbackWebSocketServer::closeNewest(QWebSocketProtocol::CloseCode code) {
    if (Client* c = newest())
        closeHere(*c, code);
}

void LoopbackWebSocketServer::abortNewest() {
    if (Client* c = newest())
        c->socket->abort();
}

void LoopbackWebSocketServer::dropMidFrame() {
    if (Client* c = newest())
        cutMidFrame(*c);
}

void LoopbackWebSocketServer::cutMidFrame(Client& client) {
    if (!client.tcp)
        return;
    // A final text frame announcing 200 bytes, of which only 20 arrive.
    QByteArray partial;
    partial.append(char(0x81));
    partial.append(char(126));
    partial.append(char(0x00));
    partial.append(char(200));
    partial.append(QByteArray(R"({"cut":"in the mid)").leftJustified(20, ' '));
    client.tcp->write(partial);
    client.tcp->flush();
    client.tcp->abort();
}

} // namespace orvo::test
