#pragma once

#include "foundation/json.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

class QWebSocket;
class QWebSocketServer;

namespace orvo::dev {

class DevBackend;

// The demo user's hosted servers as "/servers/getMyServers" lists them (routes_servers.cpp).
Json devServerList();

// The panel daemons of the demo servers: one WebSocket server on 127.0.0.1 that each server is
// reached through at "/servers/<id>/ws". It checks the short-lived token of the "auth" frame,
// answers statistics and log requests, walks power actions through their states with log lines,
// answers the console commands of the shortcut tree (routes_command_tree.cpp), writes occasional
// lines while a server runs, streams the installing server's installation, and warns a minute
// before a token ends. Its network figures are the bytes of the last second, with a burst of
// several MB a second for a while after each start; flood() streams coloured log lines as fast as
// the sockets take them.
class DevDaemon : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds defaultTokenLifetime{600};

    explicit DevDaemon(QObject* parent = nullptr);
    ~DevDaemon() override;

    // `port` 0 lets the system choose; false when it cannot listen.
    bool listen(quint16 port);
    quint16 port() const;
    void setTokenLifetime(std::chrono::seconds lifetime) { m_tokenLifetime = lifetime; }

    // {"socket", "token"} with a fresh token; none for an unknown or expired server.
    std::optional<Json> connectionInfo(const QString& serverId);
    // Closes the server's connections; false for an unknown server.
    bool drop(const QString& serverId);
    // Its address then refuses connections (and its open connections close); false when unknown.
    bool makeUnreachable(const QString& serverId);
    // Restores a backup onto the server: it stops, a "daemon message" reports "(restoring)", and
    // after `duration` "backup restore completed" leaves it offline; power actions wait meanwhile.
    // False for an unknown server or one already restoring.
    bool restoreBackup(const QString& serverId, const QString& backupName,
                       std::chrono::milliseconds duration);
    // Streams `bytes` (at most kMaxFloodBytes) of coloured console output to the server's
    // authenticated connections; false when unknown.
    bool flood(const QString& serverId, qint64 bytes);
    static constexpr qint64 kMaxFloodBytes = qint64(256) << 20;

private:
    struct Server;
    struct Client;

    void onConnection();
    void onFrame(QWebSocket* socket, const QString& text);
    void authenticate(Client& client, Server& server, const Json& args);
    void setPower(Server& server, const QString& action);
    void runCommand(Server& server, const QString& command);
    void floodStep(const QString& serverId);
    void startInstall(Server& server);
    void tick();
    void setState(Server& server, const QString& state);
    void line(Server& server, const QString& text);
    void sendTo(Server& server, const QString& event, const Json& args);
    static void send(QWebSocket* socket, const QString& event, const Json& args);
    Json statsOf(const Server& server) const;
    // Runs `step` after `delay` unless another power action started on the server meanwhile.
    void later(Server& server, std::chrono::milliseconds delay, std::function<void(Server&)> step);

    std::unique_ptr<QWebSocketServer> m_ws;
    QHash<QString, std::shared_ptr<Server>> m_servers;
    QHash<QWebSocket*, std::shared_ptr<Client>> m_clients;
    QHash<QString, std::pair<QString, qint64>> m_tokens; // token → server id, end in ms since epoch
    std::chrono::seconds m_tokenLifetime = defaultTokenLifetime;
    QTimer m_ticker;
    qint64 m_ticks = 0;
    QStringList m_floodLog; // made on the first flood
};

// "/servers/getWebsocket/:id" and the controls POST "/dev/daemon/drop" and
// "/dev/daemon/unreachable" {"serverId"}, and POST "/dev/daemon/flood" {"serverId", "bytes"}.
void registerDaemonRoutes(DevBackend& backend, DevDaemon& daemon);

} // namespace orvo::dev
