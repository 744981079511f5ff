#pragma once

#include "foundation/json.h"
#include "support/loopback_websocket_server.h"

#include <optional>

namespace orvo::test {

// The panel daemons of hosted servers on 127.0.0.1: each server is reached at its own path,
// url(id). It records every frame verbatim, answers "auth" with "auth success" when told to,
// sends scripted frames, closes with a code, drops TCP mid-frame, or never answers an upgrade
// (setNeverAnswer), with the faults of LoopbackWebSocketServer.
class FakeDaemon : public LoopbackWebSocketServer {
    Q_OBJECT
public:
    explicit FakeDaemon(QObject* parent = nullptr);

    // "ws://127.0.0.1:<port>/servers/<id>/ws"
    QString url(const QString& serverId) const;
    static QString path(const QString& serverId);
    // {"event", "args"} as a daemon writes it.
    static QString frame(const QString& event, const Json& args = Json::array());

    // Answers every "auth" frame carrying `token` with "auth success" (any token when empty);
    // off until called.
    void acceptAuth(const QString& token = {});

    // The frames received on the connections to one server's path, oldest connection first.
    QStringList receivedBy(const QString& serverId) const;
    QStringList receivedOnNewest(const QString& serverId) const;
    // Connections opened to one server's path, open or not.
    int connectionsTo(const QString& serverId) const;
    bool isOpen(const QString& serverId) const;
    // The close code of the client's close frame on the newest connection to the path.
    std::optional<int> closeCodeFrom(const QString& serverId) const;
    // Request headers the newest connection to the path sent beyond a plain upgrade.
    QStringList extraHeadersOf(const QString& serverId) const;

    // To the newest open connection of one server; what is sent is flushed at once.
    void send(const QString& serverId, const QString& text);
    void sendEvent(const QString& serverId, const QString& event, const Json& args = Json::array());
    void close(const QString& serverId,
               QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal);
    void abort(const QString& serverId);
    void dropMidFrame(const QString& serverId);

private:
    const Client* newestTo(const QString& serverId) const;

    bool m_acceptAuth = false;
    QString m_token;
};

} // namespace orvo::test
