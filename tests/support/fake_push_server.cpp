#include "support/fake_push_server.h"

#include <QTcpSocket>
#include <QWebSocket>

namespace orvo::test {

FakePushServer::FakePushServer(QObject* parent)
    : QObject(parent), m_ws(QStringLiteral("fake-push"), QWebSocketServer::NonSecureMode) {
    connect(&m_tcp, &QTcpServer::newConnection, this, &FakePushServer::onTcpConnection);
    connect(&m_ws, &QWebSocketServer::newConnection, this, &FakePushServer::onWebSocket);
}

FakePushServer::~FakePushServer() {
    for (Client& c : m_clients)
        if (c.socket)
            c.socket->abort();
}

bool FakePushServer::listen() {
    return m_tcp.listen(QHostAddress::LocalHost, 0);
}

QString FakePushServer::url() const {
    return QStringLiteral("ws://127.0.0.1:%1/ws").arg(m_tcp.serverPort());
}

int FakePushServer::openConnections() const {
    int n = 0;
    for (const Client& c : m_clients)
        if (c.socket && c.socket->state() == QAbstractSocket::ConnectedState)
            ++n;
    return n;
}

void FakePushServer::onTcpConnection() {
    while (QTcpSocket* tcp = m_tcp.nextPendingConnection()) {
        ++m_attempts;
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

void FakePushServer::onWebSocket() {
    while (QWebSocket* socket = m_ws.nextPendingConnection()) {
        ++m_accepted;
        socket->setParent(this);
        m_protocols << QString::fromLatin1(socket->request().rawHeader("Sec-WebSocket-Protocol"));
        Client client{socket, nullptr};
        for (const auto& tcp : m_handedOver)
            if (tcp && tcp->peerPort() == socket->peerPort())
                client.tcp = tcp;
        m_clients.push_back(client);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this](const QString& text) { m_received << text; });
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    }
}

FakePushServer::Client* FakePushServer::newest() {
    for (auto it = m_clients.rbegin(); it != m_clients.rend(); ++it)
        if (it->socket && it->socket->state() == QAbstractSocket::ConnectedState)
            return &*it;
    return nullptr;
}

void FakePushServer::sendText(const QString& frame) {
    if (Client* c = newest())
        c->socket->sendTextMessage(frame);
}

void FakePushServer::closeNewest() {
    if (Client* c = newest())
        c->socket->close(QWebSocketProtocol::CloseCodeNormal);
}

void FakePushServer::abortNewest() {
    if (Client* c = newest())
        c->socket->abort();
}

void FakePushServer::dropMidFrame() {
    Client* c = newest();
    if (!c || !c->tcp)
        return;
    // A final text frame announcing 200 bytes, of which only 20 arrive.
    QByteArray partial;
    partial.append(char(0x81));
    partial.append(char(126));
    partial.append(char(0x00));
    partial.append(char(200));
    partial.append(QByteArray(R"({"type":"chat_new_m)").leftJustified(20, ' '));
    c->tcp->write(partial);
    c->tcp->flush();
    c->tcp->abort();
}

} // namespace orvo::test
