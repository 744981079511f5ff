#pragma once

#include "api/cloud_server/servers_api.h"
#include "foundation/guard.h"
#include "foundation/json.h"
#include "models/cloud_server/websocket_info.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QWebSocket;

namespace orvo {

class ApiService;
class CloudServer;
class SessionIdentity;

// The daemon connections of the user's hosted servers: one WebSocket per server that has not
// expired, opened one server after another when a new list arrives. It owns the records by id
// and writes what each daemon reports (running state, statistics, console output, installation
// and restore progress) into its record in place, then calls the update callback.
//
// Connections belong to the signed-in user and to the list they were opened for: each new list
// and each disconnectAll() starts a new generation, and nothing that a socket of an earlier one
// reports reaches a record. A connection that fails or is closed stays down until the next list.
// Tokens live in memory only and appear in no diagnostic or console line.
class CloudServerWebSocketService : public QObject {
    Q_OBJECT
public:
    enum class PowerAction { Start, Stop, Restart, Kill };
    // Called after every change that pages should show, with the changed server's id.
    using ServerUpdated = std::function<void(const QString& serverId)>;

    static constexpr std::chrono::milliseconds defaultStatsInterval{10000};
    static constexpr std::chrono::milliseconds kFrameBudget{4};

    CloudServerWebSocketService(ApiService& api, const SessionIdentity& session, QObject* parent = nullptr);
    ~CloudServerWebSocketService() override;
    static CloudServerWebSocketService& instance();

    void setOnServerUpdated(ServerUpdated callback) { m_onServerUpdated = std::move(callback); }
    // Takes effect at the end of the next connection pass (tests shorten it).
    void setStatsInterval(std::chrono::milliseconds interval) { m_statsInterval = interval; }
    bool statsTimerActive() const { return m_statsTimer.isActive(); }

    // Closes every connection, replaces the records (a later one with an id already present
    // takes the earlier one's place) and starts a connection pass without waiting for it.
    void setServers(const QList<std::shared_ptr<CloudServer>>& servers);
    // The records in list order.
    QList<std::shared_ptr<CloudServer>> servers() const;
    std::shared_ptr<CloudServer> getServerById(const QString& id) const;

    // One connection attempt: opens the socket and queues the "auth" frame for when the handshake
    // completes. Closes the id's earlier connection first, pending or authenticated. The
    // connection pass calls it.
    void connect(const QString& serverId, const WebsocketInfo& info);
    // Closes the id's connection (close code 1000, a pending one too); the record keeps its
    // running state, panel status, statistics and console.
    void disconnect(const QString& serverId);
    // disconnect() for every record, in list order, and a new generation: a running pass stops.
    // The statistics timer keeps running.
    void disconnectAll();

    // Whether the action's "set state" would be sent now: the record is authenticated and its
    // running state allows it (start: offline; stop: running or starting; restart: running;
    // kill: stopping).
    bool canPerform(const QString& serverId, PowerAction action) const;
    // Each sends its "set state" when canPerform() allows it, and answers whether it sent.
    bool startServer(const QString& serverId);
    bool stopServer(const QString& serverId);
    bool restartServer(const QString& serverId);
    bool killServer(const QString& serverId);
    // Sends the command as typed when the record is authenticated, whatever its running state.
    bool sendCommand(const QString& serverId, const QString& command);
    // One frame on the record's authenticated connection; false when there is none or it is down.
    bool sendMessage(const QString& serverId, const QString& event, Json args);
    void sendAuth(const QString& serverId, const QString& token);
    // Fetches a new token and sends "auth" with it on the same connection; the new address is
    // not used. A failure leaves the connection as it is.
    QCoro::Task<> refreshToken(QString serverId);

private:
    struct Attempt;

    QCoro::Task<> connectAllServers(std::uint64_t generation);
    QCoro::Task<std::optional<WebsocketInfo>> getWebsocketInfo(QString serverId);
    bool perform(const QString& serverId, PowerAction action);
    void onConnected(const std::shared_ptr<Attempt>& attempt);
    // Frames are handled in arrival order, with at most kFrameBudget of frame work per event-loop
    // turn: a burst that one read hands over waits for the next turns instead of freezing the
    // window, and nothing is dropped or reordered.
    void receive(const std::shared_ptr<Attempt>& attempt, const QString& message);
    void scheduleDrain(const std::shared_ptr<Attempt>& attempt);
    std::chrono::milliseconds turnSpent();
    void onTextMessage(const std::shared_ptr<Attempt>& attempt, const QString& message);
    void onError(const std::shared_ptr<Attempt>& attempt);
    void onClosed(const std::shared_ptr<Attempt>& attempt);
    void authenticate(Attempt& attempt, CloudServer& record);
    void failConnection(const QString& serverId, const QString& line, const QString& error);
    void sendStats();
    bool isCurrent(const Attempt& attempt) const;
    // The record's authenticated attempt, or null.
    Attempt* connectionOf(const QString& serverId) const;
    void dropAttempt(const QString& serverId);
    void notify(const QString& serverId);

    ServersApi m_api;
    const SessionIdentity& m_session;
    QStringList m_order;
    QHash<QString, std::shared_ptr<CloudServer>> m_records;
    QHash<QString, std::shared_ptr<Attempt>> m_attempts; // pending and authenticated, by id
    Generation m_generation;
    ServerUpdated m_onServerUpdated;
    QTimer m_statsTimer;
    std::chrono::milliseconds m_statsInterval = defaultStatsInterval;
    QElapsedTimer m_turn;
    bool m_turnActive = false;
};

} // namespace orvo
