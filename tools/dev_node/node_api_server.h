#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <deque>
#include <functional>
#include <vector>

class QHttpServerRequest;
class QHttpServerResponder;

namespace orvo::dev {

// One network the node is in.
struct NodeNetwork {
    QString nwid;
    // Listings that show it waiting for its configuration before it is "OK"; negative: never.
    int pollsUntilOk = 0;
    QStringList assignedAddresses;
    int polls = 0;
};

// One peer the node knows.
struct NodePeer {
    QString address;
    bool tunneled = false;
    // No path at all, or one path that is preferred or not.
    bool hasPath = true;
    bool preferred = true;
};

// A request as it arrived: the path percent-encoded as sent, and whether it carried the token.
struct NodeApiRequest {
    QByteArray method;
    QString path;
    QByteArray auth;
    bool hadAuthHeader = false;
    bool authorised = false;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// An answer given instead of the node's own.
struct ScriptedNodeAnswer {
    int status = 200;
    QByteArray body;
};

// The local JSON API of a network node on 127.0.0.1, as the client drives it: GET "/status",
// GET "/network", POST and DELETE "/network/" + id, GET "/peer". A request without the node's token
// in "X-ZT1-Auth" is refused with 401. Scriptable for tests and the demo: networks that wait a
// number of listings before they are up, with or without addresses, peers that are relayed or
// direct, answers in place of the node's own, and answers that come late.
class NodeApiServer : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kWaiting = "REQUESTING_CONFIGURATION";

    explicit NodeApiServer(QObject* parent = nullptr);
    ~NodeApiServer() override;

    // Listens on 127.0.0.1 at `port` (0: a free one); false when that fails.
    bool listen(quint16 port);
    // Stops listening; a later listen may take another port.
    void close();
    quint16 port() const { return m_port; }
    bool isListening() const { return m_port != 0; }

    void setToken(QByteArray token) { m_token = std::move(token); }
    const QByteArray& token() const { return m_token; }
    void setAddress(QString address) { m_address = std::move(address); }
    const QString& address() const { return m_address; }

    // What POST "/network/" + id makes of a network the node is not in yet. By default it is up
    // at once with one address.
    std::function<NodeNetwork(const QString& nwid)> joinRule;
    void addNetwork(NodeNetwork network) { m_networks.push_back(std::move(network)); }
    const std::vector<NodeNetwork>& networks() const { return m_networks; }
    void setPeers(QList<NodePeer> peers) { m_peers = std::move(peers); }

    // The next request to `path` (as sent, percent-encoded) gets this answer; queued in order.
    void answerNext(const QString& path, ScriptedNodeAnswer answer);
    // Every request to `path` gets this answer.
    void setAnswer(const QString& path, ScriptedNodeAnswer answer);
    // Answers to `path` are sent this late.
    void setDelay(const QString& path, std::chrono::milliseconds delay);

    const std::vector<NodeApiRequest>& requests() const { return m_requests; }

signals:
    void requestHandled();
    void networkJoined(const QString& nwid);
    void networkLeft(const QString& nwid);

private:
    void handle(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    ScriptedNodeAnswer answerFor(const QByteArray& method, const QString& path);
    ScriptedNodeAnswer listNetworks();
    ScriptedNodeAnswer join(const QString& nwid);
    ScriptedNodeAnswer leave(const QString& nwid);
    ScriptedNodeAnswer listPeers() const;

    QHttpServer m_server;
    quint16 m_port = 0;
    QByteArray m_token;
    QString m_address = QStringLiteral("a1b2c3d4e5");
    std::vector<NodeNetwork> m_networks;
    QList<NodePeer> m_peers;
    QMap<QString, std::deque<ScriptedNodeAnswer>> m_next;
    QMap<QString, ScriptedNodeAnswer> m_fixed;
    QMap<QString, std::chrono::milliseconds> m_delays;
    std::vector<NodeApiRequest> m_requests;
};

} // namespace orvo::dev
