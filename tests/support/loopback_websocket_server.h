#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QWebSocketProtocol>
#include <QWebSocketServer>
#include <optional>
#include <vector>

class QTcpSocket;
class QWebSocket;

namespace orvo::test {

// A WebSocket server on 127.0.0.1 (any free port) with the faults a real network shows: a close
// with a code, an abrupt TCP drop, a connection cut in the middle of a frame, a refused upgrade
// and an upgrade that is never answered. It takes each TCP connection itself and hands it to the
// WebSocket server, so it can cut the bytes under a frame. It records the sub-protocols each
// client offered and every text frame received, per connection and in arrival order.
class LoopbackWebSocketServer : public QObject {
    Q_OBJECT
public:
    explicit LoopbackWebSocketServer(const QString& name, QObject* parent = nullptr);
    ~LoopbackWebSocketServer() override;

    bool listen();
    quint16 port() const { return m_tcp.serverPort(); }

    // Answers the next upgrades with 403 instead of switching protocols.
    void setRefuseUpgrade(bool refuse) { m_refuse = refuse; }
    // Takes the next TCP connections and never answers their upgrade.
    void setNeverAnswer(bool silent) { m_silent = silent; }

    int attempts() const { return m_attempts; } // TCP connections seen
    int accepted() const { return m_accepted; } // WebSocket connections opened
    int openConnections() const;
    const QStringList& offeredProtocols() const { return m_protocols; } // one entry per attempt
    const QStringList& received() const { return m_received; }          // every connection's

    // To the newest open connection.
    void sendText(const QString& frame);
    void closeNewest(QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal);
    void abortNewest();  // the TCP connection is dropped without a close frame
    void dropMidFrame(); // the first bytes of a frame, then the TCP connection is dropped

signals:
    void textReceived(QWebSocket* socket, const QString& frame);

protected:
    struct Client {
        QPointer<QWebSocket> socket;
        QPointer<QTcpSocket> tcp;
        QString path; // of the upgrade request
        QStringList received;
        std::optional<int> peerCloseCode; // the code of the client's close frame
        // Extra request headers the client sent beyond a plain upgrade.
        QStringList extraHeaders;
        bool closedHere = false; // this server started the close
    };
    // The newest open connection whose path is `path` (any path when empty).
    Client* newest(const QString& path = {});
    const std::vector<Client>& clients() const { return m_clients; }
    Client* clientOf(QWebSocket* socket);
    static void cutMidFrame(Client& client);
    static void closeHere(Client& client, QWebSocketProtocol::CloseCode code);

private:
    void onTcpConnection();
    void onWebSocket();

    QTcpServer m_tcp;
    QWebSocketServer m_ws;
    std::vector<QPointer<QTcpSocket>> m_handedOver;
    std::vector<QPointer<QTcpSocket>> m_silentSockets;
    std::vector<Client> m_clients;
    QStringList m_protocols;
    QStringList m_received;
    bool m_refuse = false;
    bool m_silent = false;
    int m_attempts = 0;
    int m_accepted = 0;
};

} // namespace orvo::test
