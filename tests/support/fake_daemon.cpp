#include "support/fake_daemon.h"

#include <QWebSocket>

namespace orvo::test {

FakeDaemon::FakeDaemon(QObject* parent) : LoopbackWebSocketServer(QStringLiteral("fake-daemon"), parent) {
    connect(this, &LoopbackWebSocketServer::textReceived, this,
            [this](QWebSocket* socket, const QString& text) {
                if (!m_acceptAuth)
                    return;
                try {
                    const Json j = parseJson(text);
                    if (!j.is_object() || j.value("event", "") != "auth")
                        return;
                    const Json& args = j.at("args");
                    if (m_token.isEmpty() ||
                        (args.is_array() && !args.empty() && args[0] == m_token.toStdString()))
                        socket->sendTextMessage(frame(QStringLiteral("auth success")));
                } catch (const std::exception&) {
                }
            });
}

QString FakeDaemon::url(const QString& serverId) const {
    return QStringLiteral("ws://127.0.0.1:%1").arg(port()) + path(serverId);
}

QString FakeDaemon::path(const QString& serverId) {
    return QStringLiteral("/servers/") + serverId + QStringLiteral("/ws");
}

QString FakeDaemon::frame(const QString& event, const Json& args) {
    Json j = Json::object();
    j["event"] = event;
    j["args"] = args;
    return dumpJsonText(j);
}

void FakeDaemon::acceptAuth(const QString& token) {
    m_acceptAuth = true;
    m_token = token;
}

QStringList FakeDaemon::receivedBy(const QString& serverId) const {
    QStringList frames;
    for (const Client& c : clients())
        if (c.path == path(serverId))
            frames << c.received;
    return frames;
}

QStringList FakeDaemon::receivedOnNewest(const QString& serverId) const {
    const Client* c = newestTo(serverId);
    return c ? c->received : QStringList();
}

int FakeDaemon::connectionsTo(const QString& serverId) const {
    int n = 0;
    for (const Client& c : clients())
        if (c.path == path(serverId))
            ++n;
    return n;
}

bool FakeDaemon::isOpen(const QString& serverId) const {
    const Client* c = newestTo(serverId);
    return c && c->socket && c->socket->state() == QAbstractSocket::ConnectedState;
}

std::optional<int> FakeDaemon::closeCodeFrom(const QString& serverId) const {
    const Client* c = newestTo(serverId);
    return c ? c->peerCloseCode : std::nullopt;
}

QStringList FakeDaemon::extraHeadersOf(const QString& serverId) const {
    const Client* c = newestTo(serverId);
    return c ? c->extraHeaders : QStringList();
}

const LoopbackWebSocketServer::Client* FakeDaemon::newestTo(const QString& serverId) const {
    const QString p = path(serverId);
    for (auto it = clients().rbegin(); it != clients().rend(); ++it)
        if (it->path == p)
            return &*it;
    return nullptr;
}

void FakeDaemon::send(const QString& serverId, const QString& text) {
    if (Client* c = newest(path(serverId))) {
        c->socket->sendTextMessage(text);
        // On the wire before the test acts next, so the client meets it in its next turn.
        c->socket->flush();
    }
}

void FakeDaemon::sendEvent(const QString& serverId, const QString& event, const Json& args) {
    send(serverId, frame(event, args));
}

void FakeDaemon::close(const QString& serverId, QWebSocketProtocol::CloseCode code) {
    if (Client* c = newest(path(serverId)))
        closeHere(*c, code);
}

void FakeDaemon::abort(const QString& serverId) {
    if (Client* c = newest(path(serverId)))
        c->socket->abort();
}

void FakeDaemon::dropMidFrame(const QString& serverId) {
    if (Client* c = newest(path(serverId)))
        cutMidFrame(*c);
}

} // namespace orvo::test
