#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QWebSocketServer>
#include <memory>
#include <vector>

class QTcpSocket;
class QWebSocket;

namespace orvo::test {

// A push server on 127.0.0.1 (any free port) with the faults a real network shows: a clean
// close, an abrupt TCP drop, a connection cut in the middle of a frame, and a refused upgrade.
// It records the sub-protocols each client offered and every text frame it received.
class FakePushServer : public QObject {
    Q_OBJECT
public:
    explicit FakePushServer(QObject* parent = nullptr);
    ~FakePushServer() override;

    bool listen();
    QString url() const; // "ws://127.0.0.1:<port>/ws"

    // Answers the next upgrades with 403 instead of switching protocols.
    void setRefuseUpgrade(bool refuse) { m_refuse = refuse; }

    int attempts() const { return m_attempts; } // TCP connections seen
    int accepted() const { return m_accepted; } // WebSocket connections opened
    int openConnections() const;
    const QStringList& offeredProtocols() const { return m_protocols; } // one entry per attempt
    const QStringList& received() const { return m_received; }

    // To the newest open connection.
    void sendText(const QString& frame);
    void closeNewest();  // a clean close (status 1000)
    void abortNewest();  // the TCP connection is dropped without a close frame
    void dropMidFrame(); // the first bytes of a frame, then the TCP connection is dropped

private:
    struct Client {
        QPointer<QWebSocket> socket;
        QPointer<QTcpSocket> tcp;
    };
    void onTcpConnection();
    void onWebSocket();
    Client* newest();

    QTcpServer m_tcp;
    QWebSocketServer m_ws;
    std::vector<QPointer<QTcpSocket>> m_handedOver;
    std::vector<Client> m_clients;
    QStringList m_protocols;
    QStringList m_received;
    bool m_refuse = false;
    int m_attempts = 0;
    int m_accepted = 0;
};

} // namespace orvo::test
