#include "dev_daemon.h"

#include "console_log.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSet>
#include <QWebSocket>
#include <QWebSocketServer>
#include <deque>

namespace orvo::dev {

namespace {

constexpr std::chrono::seconds kWarnBeforeTokenEnds{60};
constexpr std::chrono::milliseconds kTick{1000};
constexpr qsizetype kHistoryLines = 150;
constexpr qint64 kMb = 1048576;
constexpr int kBurstTicks = 15;
constexpr qint64 kFloodChunk = 64 * 1024; // bytes of lines per event-loop turn
constexpr qint64 kFloodBacklog = 4 * kMb; // waits while a socket holds more unsent

const QString kInfo = QStringLiteral("\x1b[36m[INFO]\x1b[0m ");
const QString kWarn = QStringLiteral("\x1b[33m[WARN]\x1b[0m ");
const QString kError = QStringLiteral("\x1b[31m");
const QString kReset = QStringLiteral("\x1b[0m");
const QString kDaemon = QStringLiteral("\x1b[1;35m[Daemon]\x1b[0m ");

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

int randomBetween(int low, int high) {
    return int(QRandomGenerator::global()->bounded(low, high + 1));
}

QString clock() {
    return QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss"));
}

QString serverIdOf(const QString& path) {
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    return parts.size() == 3 && parts[0] == u"servers" && parts[2] == u"ws" ? parts[1] : QString();
}

const QStringList kPlayers = {QStringLiteral("Steve"), QStringLiteral("Alex"), QStringLiteral("小明"),
                              QStringLiteral("夜航船")};

} // namespace

struct DevDaemon::Server {
    QString id;
    QString name;
    QString game;
    qint64 memoryLimitMb = 0;
    qint64 diskLimitMb = 0;
    qint64 cpuLimit = 0;
    QString state = QStringLiteral("offline");
    bool installing = false;
    bool installStarted = false;
    bool unreachable = false;
    bool restoring = false;
    qint64 startedAt = 0; // ms since epoch while running
    double cpu = 0;
    qint64 memoryBytes = 0;
    qint64 diskBytes = 0;
    qint64 rxBytes = 0;
    qint64 txBytes = 0;
    QStringList online;
    std::deque<QString> history;
    int action = 0;     // counts power actions, so an older one's steps stop
    int burstTicks = 0; // seconds of heavy network traffic left after a start
    qint64 floodLeft = 0;
    qsizetype floodLine = 0;
};

struct DevDaemon::Client {
    QWebSocket* socket = nullptr;
    QString serverId;
    bool authenticated = false;
    int tokenRound = 0; // counts the tokens accepted on this socket
};

DevDaemon::DevDaemon(QObject* parent)
    : QObject(parent), m_ws(std::make_unique<QWebSocketServer>(QStringLiteral("orvo-dev-daemon"),
                                                               QWebSocketServer::NonSecureMode)) {
    connect(m_ws.get(), &QWebSocketServer::newConnection, this, &DevDaemon::onConnection);
    const Json list = devServerList();
    for (const Json& j : list) {
        if (readString(j, "state") == u"expire")
            continue;
        auto s = std::make_shared<Server>();
        s->id = readString(j, "id");
        s->name = readString(j, "name");
        s->game = readString(j.value("nest", Json::object()), "description");
        s->memoryLimitMb = lenientInt(j, "memory");
        s->diskLimitMb = lenientInt(j, "disk");
        s->cpuLimit = lenientInt(j, "cpu");
        s->installing = readString(j, "installStatus") == u"installing";
        s->diskBytes = s->diskLimitMb * kMb / 5;
        s->rxBytes = randomBetween(100000, 900000);
        s->txBytes = randomBetween(100000, 900000);
        m_servers.insert(s->id, s);
    }
    // Two of the seeded servers run from the start, so their consoles have a boot log.
    for (const char* id : {"srv-1001", "srv-1005"})
        if (const auto s = m_servers.value(QString::fromLatin1(id))) {
            s->state = QStringLiteral("running");
            s->startedAt = nowMs() - qint64(randomBetween(3600, 7200)) * 1000;
            s->online = kPlayers.mid(0, 2);
            const QStringList boot = {
                kInfo + QStringLiteral("Starting %1 server").arg(s->game),
                kInfo + QStringLiteral("Loading properties"),
                kInfo + QStringLiteral("Default game type: SURVIVAL"),
                kInfo + QStringLiteral("Preparing level \"world\""),
                kWarn + QStringLiteral("Can't keep up! Is the server overloaded? Running 2104ms behind"),
                kInfo + QStringLiteral("Preparing spawn area: 100%"),
                kInfo + QStringLiteral("\x1b[32mDone (4.213s)! For help, type \"help\"\x1b[0m"),
                kInfo + QStringLiteral("Steve joined the game"),
                kInfo + QStringLiteral("Alex joined the game"),
            };
            for (const QString& l : boot)
                s->history.push_back(QStringLiteral("[%1] ").arg(clock()) + l);
        }
    m_ticker.setInterval(kTick);
    connect(&m_ticker, &QTimer::timeout, this, &DevDaemon::tick);
    m_ticker.start();
}

DevDaemon::~DevDaemon() {
    // The sockets still open close with this object; their handlers must not run on the members
    // already gone by then.
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it)
        it.key()->disconnect(this);
}

bool DevDaemon::listen(quint16 port) {
    return m_ws->listen(QHostAddress::LocalHost, port);
}

quint16 DevDaemon::port() const {
    return m_ws->serverPort();
}

std::optional<Json> DevDaemon::connectionInfo(const QString& serverId) {
    const auto s = m_servers.value(serverId);
    if (!s)
        return std::nullopt;
    const QString token =
        QStringLiteral("daemon-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    m_tokens.insert(token, {serverId, nowMs() + qint64(m_tokenLifetime.count()) * 1000});
    // Port 1 on the loopback address refuses every connection.
    const quint16 port = s->unreachable ? 1 : this->port();
    return Json{{"socket", QStringLiteral("ws://127.0.0.1:%1/servers/%2/ws").arg(port).arg(serverId)},
                {"token", token}};
}

bool DevDaemon::drop(const QString& serverId) {
    if (!m_servers.contains(serverId))
        return false;
    for (const auto& c : std::as_const(m_clients))
        if (c->serverId == serverId)
            c->socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("dropped"));
    return true;
}

bool DevDaemon::makeUnreachable(const QString& serverId) {
    const auto s = m_servers.value(serverId);
    if (!s)
        return false;
    s->unreachable = true;
    drop(serverId);
    return true;
}

bool DevDaemon::restoreBackup(const QString& serverId, const QString& backupName,
                              std::chrono::milliseconds duration) {
    const auto s = m_servers.value(serverId);
    if (!s || s->restoring || s->installing)
        return false;
    ++s->action; // steps of a power action still on their way stop here
    s->restoring = true;
    s->online.clear();
    setState(*s, QStringLiteral("offline"));
    line(*s, kDaemon + QStringLiteral("Restoring backup \"%1\"...").arg(backupName));
    sendTo(*s, QStringLiteral("daemon message"),
           Json::array({QStringLiteral("Server is being restored from a backup (restoring)")}));
    QTimer::singleShot(duration, this, [this, serverId] {
        if (const auto s = m_servers.value(serverId)) {
            s->restoring = false;
            s->state = QStringLiteral("offline");
            line(*s, kDaemon + QStringLiteral("Backup restored"));
            sendTo(*s, QStringLiteral("backup restore completed"), Json::array());
        }
    });
    return true;
}

void DevDaemon::onConnection() {
    while (QWebSocket* socket = m_ws->nextPendingConnection()) {
        socket->setParent(this);
        const QString id = serverIdOf(socket->requestUrl().path());
        const auto s = m_servers.value(id);
        if (!s || s->unreachable) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("unknown server"));
            connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            continue;
        }
        auto client = std::make_shared<Client>();
        client->socket = socket;
        client->serverId = id;
        m_clients.insert(socket, client);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& text) { onFrame(socket, text); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            m_clients.remove(socket);
            socket->deleteLater();
        });
    }
}

void DevDaemon::onFrame(QWebSocket* socket, const QString& text) {
    const auto client = m_clients.value(socket);
    const auto s = client ? m_servers.value(client->serverId) : nullptr;
    if (!s)
        return;
    Json frame;
    try {
        frame = parseJson(text);
    } catch (const std::exception&) {
        return;
    }
    if (!frame.is_object())
        return;
    const QString event = readString(frame, "event");
    const Json args = frame.value("args", Json::array());
    if (event == u"auth") {
        authenticate(*client, *s, args);
        return;
    }
    if (!client->authenticated)
        return;
    const QString first = args.is_array() && !args.empty() && args[0].is_string()
                              ? QString::fromStdString(args[0].get<std::string>())
                              : QString();
    if (event == u"send stats")
        send(socket, QStringLiteral("stats"), Json::array({dumpJsonText(statsOf(*s))}));
    else if (event == u"send logs")
        for (const QString& l : s->history)
            send(socket, QStringLiteral("console output"), Json::array({l}));
    else if (event == u"set state")
        setPower(*s, first);
    else if (event == u"send command")
        runCommand(*s, first);
}

void DevDaemon::authenticate(Client& client, Server& server, const Json& args) {
    const QString token = args.is_array() && !args.empty() && args[0].is_string()
                              ? QString::fromStdString(args[0].get<std::string>())
                              : QString();
    const auto it = m_tokens.constFind(token);
    if (it == m_tokens.cend() || it->first != server.id || it->second < nowMs()) {
        send(client.socket, QStringLiteral("jwt error"),
             Json::array({"the token is invalid or has expired"}));
        return;
    }
    const qint64 end = it->second;
    const bool first = !client.authenticated;
    client.authenticated = true;
    const int round = ++client.tokenRound;
    send(client.socket, QStringLiteral("auth success"), Json::array());
    if (first)
        send(client.socket, QStringLiteral("status"), Json::array({server.state}));
    // A minute before the token ends; it closes when the token ends without a renewal.
    const qint64 left = end - nowMs();
    const qint64 warnIn = std::max<qint64>(left - qint64(kWarnBeforeTokenEnds.count()) * 1000, left / 2);
    QPointer<QWebSocket> socket = client.socket;
    const QString id = server.id;
    QTimer::singleShot(std::chrono::milliseconds(warnIn), this, [this, socket, round] {
        if (const auto c = socket ? m_clients.value(socket) : nullptr; c && c->tokenRound == round)
            send(socket, QStringLiteral("token expiring"), Json::array());
    });
    QTimer::singleShot(std::chrono::milliseconds(left), this, [this, socket, round] {
        if (const auto c = socket ? m_clients.value(socket) : nullptr; c && c->tokenRound == round) {
            send(socket, QStringLiteral("token expired"), Json::array());
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("token expired"));
        }
    });
    if (server.installing && !server.installStarted)
        startInstall(server);
}

void DevDaemon::setPower(Server& server, const QString& action) {
    if (server.installing || server.restoring)
        return;
    if (action == u"kill") {
        ++server.action;
        line(server, kDaemon + QStringLiteral("Server marked as offline (killed)"));
        setState(server, QStringLiteral("offline"));
        return;
    }
    const bool start = action == u"start" && server.state == u"offline";
    const bool stop = (action == u"stop" || action == u"restart") &&
                      (server.state == u"running" || server.state == u"starting");
    if (!start && !stop)
        return;
    const int id = ++server.action;
    const bool restart = action == u"restart";
    auto boot = [this](Server& s) {
        setState(s, QStringLiteral("starting"));
        line(s, kDaemon + QStringLiteral("Server marked as starting..."));
        later(s, std::chrono::milliseconds(900), [this](Server& s) {
            line(s, kInfo + QStringLiteral("Starting %1 server").arg(s.game));
            line(s, kInfo + QStringLiteral("Preparing level \"world\""));
        });
        later(s, std::chrono::milliseconds(2200), [this](Server& s) {
            line(s, kInfo + QStringLiteral("Preparing spawn area: 100%"));
            line(s, kInfo + QStringLiteral("\x1b[32mDone (2.871s)! For help, type \"help\"\x1b[0m"));
            s.startedAt = nowMs();
            s.burstTicks = kBurstTicks;
            setState(s, QStringLiteral("running"));
        });
    };
    if (start) {
        boot(server);
        return;
    }
    setState(server, QStringLiteral("stopping"));
    line(server, kDaemon + QStringLiteral("Server marked as stopping..."));
    later(server, std::chrono::milliseconds(1000), [this](Server& s) {
        line(s, kInfo + QStringLiteral("Stopping server"));
        line(s, kInfo + QStringLiteral("Saving worlds"));
    });
    later(server, std::chrono::milliseconds(2200), [this, restart, boot, id](Server& s) {
        line(s, kDaemon + QStringLiteral("Server marked as offline"));
        s.online.clear();
        setState(s, QStringLiteral("offline"));
        if (restart && s.action == id)
            boot(s);
    });
}

void DevDaemon::runCommand(Server& server, const QString& command) {
    line(server, QStringLiteral("> ") + command);
    if (server.state != u"running") {
        line(server, kError + QStringLiteral("The server is not running.") + kReset);
        return;
    }
    const QString trimmed = command.trimmed();
    const QStringList words = trimmed.split(u' ', Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    const QString who = words.value(1, QStringLiteral("Steve"));
    const auto reply = [&](const QString& text) { line(server, kInfo + text); };
    if (verb == u"help") {
        reply(QStringLiteral("Commands: help, list, say, save-all, time, weather, difficulty, gamemode, "
                             "gamerule, op, deop, kick, ban, pardon, tp, seed"));
    } else if (verb == u"list") {
        reply(QStringLiteral("There are %1 of a max of 20 players online: %2")
                  .arg(server.online.size())
                  .arg(server.online.join(QStringLiteral(", "))));
    } else if (verb == u"say") {
        reply(QStringLiteral("[Server] ") + trimmed.mid(4));
    } else if (verb == u"save-all") {
        reply(QStringLiteral("Saving the game (this may take a moment!)"));
        reply(QStringLiteral("Saved the game"));
    } else if (verb == u"time") {
        reply(QStringLiteral("Set the time to %1").arg(words.value(2) == u"night" ? 13000 : 1000));
    } else if (verb == u"weather") {
        reply(QStringLiteral("Set the weather to %1").arg(words.value(1, QStringLiteral("clear"))));
    } else if (verb == u"difficulty") {
        reply(QStringLiteral("The difficulty has been set to %1")
                  .arg(words.value(1, QStringLiteral("normal"))));
    } else if (verb == u"gamemode") {
        reply(QStringLiteral("Set %1's game mode to %2")
                  .arg(words.value(2, QStringLiteral("Steve")), words.value(1)));
    } else if (verb == u"gamerule") {
        reply(QStringLiteral("Gamerule %1 is now set to: %2").arg(words.value(1), words.value(2)));
    } else if (verb == u"op") {
        reply(QStringLiteral("Made %1 a server operator").arg(who));
    } else if (verb == u"deop") {
        reply(QStringLiteral("Made %1 no longer a server operator").arg(who));
    } else if (verb == u"kick") {
        server.online.removeAll(who);
        reply(QStringLiteral("Kicked %1: Kicked by an operator").arg(who));
    } else if (verb == u"ban") {
        server.online.removeAll(who);
        reply(QStringLiteral("Banned %1: Banned by an operator").arg(who));
    } else if (verb == u"pardon") {
        reply(QStringLiteral("Unbanned %1").arg(who));
    } else if (verb == u"tp") {
        reply(QStringLiteral("Teleported %1 to %2").arg(who, words.value(2, QStringLiteral("Alex"))));
    } else if (verb == u"seed") {
        reply(QStringLiteral("Seed: [-4172144997902289642]"));
    } else if (trimmed.startsWith(QLatin1String("c_save("))) {
        reply(QStringLiteral("Saving the world... done"));
    } else if (trimmed.startsWith(QLatin1String("c_rollback("))) {
        reply(QStringLiteral("Rolling back to the previous save"));
    } else if (trimmed.startsWith(QLatin1String("c_announce("))) {
        reply(QStringLiteral("[Announcement] ") + trimmed.mid(11).chopped(trimmed.endsWith(u')') ? 1 : 0));
    } else if (trimmed.startsWith(QLatin1String("c_listallplayers("))) {
        reply(QStringLiteral("Players: ") + server.online.join(QStringLiteral(", ")));
    } else if (trimmed.startsWith(QLatin1String("c_regenerateworld("))) {
        reply(QStringLiteral("Regenerating the world on the next restart"));
    } else {
        line(server, kError + QStringLiteral("Unknown command \"%1\". Type \"help\" for help.").arg(trimmed) +
                         kReset);
    }
}

bool DevDaemon::flood(const QString& serverId, qint64 bytes) {
    const auto s = m_servers.value(serverId);
    if (!s)
        return false;
    const bool idle = s->floodLeft <= 0;
    s->floodLeft = std::clamp<qint64>(s->floodLeft + bytes, 0, kMaxFloodBytes);
    if (m_floodLog.isEmpty())
        m_floodLog = sample::makeLog(kMb);
    if (idle && s->floodLeft > 0)
        QTimer::singleShot(0, this, [this, serverId] { floodStep(serverId); });
    return true;
}

// One chunk of lines per event-loop turn, so the backend keeps answering; a socket that still
// holds a backlog is waited for rather than buffered without bound.
void DevDaemon::floodStep(const QString& serverId) {
    const auto s = m_servers.value(serverId);
    if (!s || s->floodLeft <= 0)
        return;
    bool backlog = false;
    for (const auto& c : std::as_const(m_clients))
        if (c->authenticated && c->serverId == serverId && c->socket->bytesToWrite() > kFloodBacklog)
            backlog = true;
    if (!backlog) {
        qint64 sent = 0;
        while (sent < kFloodChunk && s->floodLeft > 0) {
            const QString& text = m_floodLog[s->floodLine++ % m_floodLog.size()];
            sendTo(*s, QStringLiteral("console output"), Json::array({text}));
            const qint64 size = text.toUtf8().size() + 2;
            sent += size;
            s->floodLeft -= size;
        }
    }
    if (s->floodLeft > 0)
        QTimer::singleShot(backlog ? 5 : 0, this, [this, serverId] { floodStep(serverId); });
}

void DevDaemon::startInstall(Server& server) {
    server.installStarted = true;
    sendTo(server, QStringLiteral("install started"), Json::array());
    const QStringList steps = {
        QStringLiteral("Pulling the runtime image ghcr.io/demo/yolks:debian"),
        QStringLiteral("Downloading the %1 dedicated server (1.2 GB)").arg(server.game),
        QStringLiteral("Download progress: 35%"),
        QStringLiteral("Download progress: 78%"),
        QStringLiteral("Download progress: 100%"),
        QStringLiteral("Unpacking files"),
        QStringLiteral("Writing the default configuration"),
        QStringLiteral("Installation finished"),
    };
    const QString id = server.id;
    for (qsizetype i = 0; i < steps.size(); ++i)
        QTimer::singleShot(std::chrono::milliseconds(400 * (i + 1)), this, [this, id, text = steps[i]] {
            if (const auto s = m_servers.value(id)) {
                s->history.push_back(text);
                sendTo(*s, QStringLiteral("install output"), Json::array({text}));
            }
        });
    QTimer::singleShot(std::chrono::milliseconds(400 * (steps.size() + 1)), this, [this, id] {
        if (const auto s = m_servers.value(id)) {
            s->installing = false;
            s->state = QStringLiteral("offline");
            sendTo(*s, QStringLiteral("install completed"), Json::array());
            line(*s, kDaemon + QStringLiteral("Installation completed, the server can be started"));
        }
    });
}

void DevDaemon::tick() {
    ++m_ticks;
    for (const auto& s : std::as_const(m_servers)) {
        const double limit = double(s->cpuLimit > 0 ? s->cpuLimit : 100);
        if (s->state == u"running" || s->state == u"starting") {
            // CPU wanders between a tenth and three quarters of the limit.
            s->cpu = std::clamp(s->cpu + randomBetween(-80, 80) / 10.0, limit * 0.1, limit * 0.75);
            const qint64 memoryLimit = s->memoryLimitMb * kMb;
            s->memoryBytes = std::clamp<qint64>(s->memoryBytes + randomBetween(-30, 40) * kMb,
                                                memoryLimit / 4, memoryLimit * 85 / 100);
            s->diskBytes = std::min(s->diskBytes + randomBetween(0, 200) * 1024, s->diskLimitMb * kMb);
            // The bytes of the last second: the world download of the first players after a
            // start, then ordinary play.
            if (s->burstTicks > 0) {
                --s->burstTicks;
                s->txBytes = randomBetween(2048, 6144) * qint64(1024) + randomBetween(0, 1023);
                s->rxBytes = randomBetween(1024, 3072) * qint64(1024) + randomBetween(0, 1023);
            } else {
                s->txBytes = randomBetween(20, 120) * qint64(1024) + randomBetween(0, 1023);
                s->rxBytes = randomBetween(5, 60) * qint64(1024) + randomBetween(0, 1023);
            }
        } else {
            s->cpu = 0;
            s->memoryBytes = 0;
            s->txBytes = 0;
            s->rxBytes = 0;
        }
        if (s->state != u"running")
            continue;
        sendTo(*s, QStringLiteral("stats"), Json::array({dumpJsonText(statsOf(*s))}));
        if (m_ticks % 9 == 0) {
            const int pick = randomBetween(0, 2);
            if (pick == 0) {
                line(*s, kInfo + QStringLiteral("Saving the game (autosave)"));
            } else if (pick == 1 && s->online.size() < kPlayers.size()) {
                const QString who = kPlayers[s->online.size()];
                s->online << who;
                line(*s, kInfo + who + QStringLiteral(" joined the game"));
            } else if (!s->online.isEmpty()) {
                line(*s, kInfo + s->online.takeLast() + QStringLiteral(" left the game"));
            }
        }
    }
}

void DevDaemon::setState(Server& server, const QString& state) {
    server.state = state;
    if (state != u"running")
        server.startedAt = 0;
    sendTo(server, QStringLiteral("status"), Json::array({state}));
}

void DevDaemon::line(Server& server, const QString& text) {
    const QString stamped = QStringLiteral("[%1] ").arg(clock()) + text;
    server.history.push_back(stamped);
    while (qsizetype(server.history.size()) > kHistoryLines)
        server.history.pop_front();
    sendTo(server, QStringLiteral("console output"), Json::array({stamped}));
}

void DevDaemon::sendTo(Server& server, const QString& event, const Json& args) {
    for (const auto& c : std::as_const(m_clients))
        if (c->authenticated && c->serverId == server.id)
            send(c->socket, event, args);
}

void DevDaemon::send(QWebSocket* socket, const QString& event, const Json& args) {
    Json frame = Json::object();
    frame["event"] = event;
    frame["args"] = args;
    socket->sendTextMessage(dumpJsonText(frame));
}

Json DevDaemon::statsOf(const Server& server) const {
    const qint64 uptime = server.startedAt > 0 ? nowMs() - server.startedAt : 0;
    return Json{{"memory_bytes", server.memoryBytes},
                {"memory_limit_bytes", server.memoryLimitMb * kMb},
                {"cpu_absolute", std::round(server.cpu * 1000) / 1000},
                {"network", Json{{"rx_bytes", server.rxBytes}, {"tx_bytes", server.txBytes}}},
                {"uptime", uptime},
                {"state", server.state},
                {"disk_bytes", server.diskBytes}};
}

void DevDaemon::later(Server& server, std::chrono::milliseconds delay, std::function<void(Server&)> step) {
    const int action = server.action;
    QTimer::singleShot(delay, this, [this, id = server.id, action, step = std::move(step)] {
        if (const auto s = m_servers.value(id); s && s->action == action)
            step(*s);
    });
}

} // namespace orvo::dev
