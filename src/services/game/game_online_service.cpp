#include "services/game/game_online_service.h"

#include "foundation/async.h"
#include "foundation/clock.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "foundation/url_encoding.h"
#include "os/elevation.h"
#include "os/firewall_profiles.h"
#include "providers/game_room_provider.h"
#include "services/game/game_broadcast_service.h"
#include "services/game/join_progress.h"
#include "services/game/online_play_screen.h"
#include "services/game/owner_link.h"
#include "services/game/texts.h"
#include "services/platform/desktop/system_commands.h"
#include "utils/client_error.h"
#include "utils/error_text.h"

#include <QCoro/QCoroSignal>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QVariantMap>
#include <algorithm>
#include <array>

namespace orvo {

namespace {

QString currentErrorText() {
    return errorText(std::current_exception());
}

// The room's network among the node's: the one with the session's id, else the first (one that is
// still being left may be listed before it).
const Json& roomNetwork(const Json& networks, const std::optional<QString>& nwid) {
    if (nwid)
        for (const Json& network : networks)
            if (network.is_object() && lenientString(network, "nwid") == *nwid)
                return network;
    return networks.front();
}

// Starts `program` with its one argument, its outputs discarded: it runs on by itself.
QCoro::Task<std::unique_ptr<KeptProcess>> startUnread(ProcessRunner& runner, QString program,
                                                      QString argument) {
    StartOptions options;
    options.readErrorOutput = false;
    options.outputCap = 0;
    const QStringList arguments{argument};
    co_return co_await runner.start(program, arguments, options);
}

QVariantMap hotGamesExtra() {
    return QVariantMap{{QStringLiteral("className"), texts::kHotGamesName}};
}

} // namespace

GameOnlineService::GameOnlineService(Services services, OnlinePlayTimings timings, QString programFolder,
                                     QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_timings(timings),
      m_node(m_services.node, timings, std::move(programFolder)), m_rooms(m_services.api),
      m_users(m_services.api) {}

GameOnlineService::~GameOnlineService() {
    m_leaves.invalidate(); // a join waiting on the link ends as one that a leave overtook
    stopOwnerLink();
}

GameOnlineService::State GameOnlineService::state() const {
    if (m_exiting)
        return State::Leaving;
    if (m_joining)
        return State::Joining;
    return m_services.room.isInRoom() ? State::InRoom : State::Idle;
}

OnlinePlayScreen* GameOnlineService::screen() const {
    return m_services.screen ? m_services.screen() : nullptr;
}

Navigator* GameOnlineService::navigator() const {
    Navigator* navigator = m_services.navigator ? m_services.navigator() : nullptr;
    return navigator && navigator->hasScreen() ? navigator : nullptr;
}

void GameOnlineService::progress(const QString& text, double value) {
    m_services.node.progress.updateGameLoadingMessage(text, value);
}

QCoro::Task<> GameOnlineService::init() {
    // Nobody signed in: the question would only draw a 401 and a sign-out toast.
    if (!m_services.currentUserId || !m_services.currentUserId())
        co_return;
    try {
        QCoro::Task<Json> asking = m_rooms.initGameRooms();
        const Json answer = co_await std::move(asking);
        if (!answer.is_object() || !hasValue(answer, "node"))
            co_return;
        const QString roomId = readIdText(answer, "gameRoomId");
        const QString nwid = lenientString(answer, "nwid");
        const std::optional<QString> password =
            hasValue(answer, "password") ? std::optional<QString>(lenientString(answer, "password"))
                                         : std::nullopt;
        QCoro::Task<bool> joining = initialize(roomId, answer.at("node"), nwid, password, false, true);
        co_await std::move(joining);
    } catch (const SessionEnded&) {
        // Asked for the user before: their room and its password are not this session's to join.
    } catch (const std::exception&) {
        diag(texts::kRejoinFailed + currentErrorText());
    }
}

QCoro::Task<bool> GameOnlineService::initialize(QString gameRoomId, Json node, QString nwid,
                                                std::optional<QString> password, bool forceTcpRelay,
                                                bool isInit) {
    // A join shares the session's state: one at a time, and none while a leave runs.
    if (m_exiting || m_joining)
        co_return false;
    if (m_services.elevation.isElevated() == os::ElevationState::NotElevated) {
        fireAndForget(showPermissionsDialog(), texts::kPermissionTitle);
        co_return false;
    }
    const FlagScope<GameOnlineService> joining(this, &GameOnlineService::m_joining);
    const QPointer<GameOnlineService> self(this);
    const std::uint64_t ticket = m_leaves.current();
    const auto overtaken = [&] { return !self || !m_leaves.isCurrent(ticket); };

    registerHandlers();
    m_isInit = isInit;
    m_gameRoomId = gameRoomId;
    m_nodeRecord = std::move(node);
    m_nwid = nwid;
    m_password = std::move(password);
    m_forceTcpRelay = forceTcpRelay;
    if (OnlinePlayScreen* shown = screen())
        shown->showGameLoadingPage([this] { fireAndForget(dispose(), QStringLiteral("取消加载")); });

    struct Step {
        double progress;
        const QString& text;
        std::function<QCoro::Task<>()> run;
    };
    bool firewallPassed = true;
    const std::array<Step, 11> steps{{
        {0.05, texts::kStepFirewall,
         [&]() -> QCoro::Task<> { firewallPassed = co_await checkAndHandleFirewall(); }},
        {0.1, texts::kStepInitialise, [&] { return m_node.savePlanetData(m_nodeRecord, m_forceTcpRelay); }},
        {0.2, texts::kStepStartNode, [&] { return m_node.startZeroTierNode(); }},
        {0.25, texts::kStepLeaveNetworks, [&] { return m_node.leaveAllNetworks(); }},
        {0.3, texts::kStepJoinNetwork,
         [&] { return m_node.joinZeroTierNetwork(m_nwid.value_or(QString())); }},
        {0.4, texts::kStepNodeId,
         [&]() -> QCoro::Task<> { m_nodeAddress = co_await m_node.getZeroTierId(); }},
        {0.5, texts::kStepJoinRoom, [&] { return joinGameRoom(); }},
        {0.6, texts::kStepAddress, [&] { return getNetworkStatusAndIp(1, true); }},
        {0.7, texts::kStepReady, [&] { return notifyReady(); }},
        {0.8, texts::kStepForwarder, [&] { return startWinIPBroadcast(); }},
        {0.9, texts::kStepOwnerLink, [&] { return reachOwner(); }},
    }};

    try {
        for (const Step& step : steps) {
            progress(step.text, step.progress);
            QCoro::Task<> running = step.run();
            co_await std::move(running);
            if (overtaken()) {
                if (self)
                    abandonJoin();
                co_return false;
            }
            if (!firewallPassed) {
                if (OnlinePlayScreen* shown = screen())
                    shown->closeGameLoadingPage();
                co_return false;
            }
        }
    } catch (const SessionEnded&) {
        // A sign-out leaves the room before the session moves on: that leave has overtaken the join.
        if (self)
            abandonJoin();
        co_return false;
    } catch (...) {
        if (overtaken()) {
            if (self)
                abandonJoin();
            co_return false;
        }
        showNotification(currentErrorText());
        co_return false;
    }
    co_return true;
}

void GameOnlineService::abandonJoin() {
    if (OnlinePlayScreen* shown = screen())
        shown->closeGameLoadingPage();
    // The leave ended the node it knew of; a start that was still on its way is ended here.
    m_node.endNode();
    if (!m_exiting)
        m_node.reset();
}

void GameOnlineService::showNotification(const QString& text) {
    OnlinePlayScreen* shown = screen();
    if (!shown)
        return;
    shown->closeGameLoadingPage();
    const QPointer<GameOnlineService> self(this);
    QTimer::singleShot(m_timings.beforeFailureDialog, this, [self, text] {
        OnlinePlayScreen* later = self ? self->screen() : nullptr;
        if (!later)
            return;
        later->notify(
            texts::kJoinFailedTitle, text, std::nullopt,
            [self]() -> QCoro::Task<> {
                if (self)
                    co_await self->dispose();
            },
            true);
    });
}

QCoro::Task<> GameOnlineService::showPermissionsDialog() {
    OnlinePlayScreen* shown = screen();
    if (!shown)
        co_return;
    const QPointer<GameOnlineService> self(this);
    QCoro::Task<bool> asking =
        shown->ask(texts::kPermissionTitle, texts::kPermissionBody, OnlinePlayScreen::Icon::Warning);
    const bool confirmed = co_await std::move(asking);
    if (!confirmed || !self)
        co_return;
    co_await dispose();
    if (self && m_services.restartElevated)
        m_services.restartElevated();
}

QCoro::Task<bool> GameOnlineService::checkAndHandleFirewall() {
    // Read access is all that the question needs; the firewall is changed only by the command.
    const os::FirewallProfiles profiles(m_services.registry);
    if (!os::FirewallProfiles::worthAsking(profiles.read()))
        co_return true;
    OnlinePlayScreen* shown = screen();
    if (!shown)
        co_return true;
    QCoro::Task<bool> asking =
        shown->ask(texts::kFirewallTitle, texts::kFirewallBody, OnlinePlayScreen::Icon::Warning);
    const bool confirmed = co_await std::move(asking);
    if (confirmed) {
        try {
            co_await m_services.node.commands.disableFirewall();
        } catch (const std::exception&) {
            diag(texts::kFirewallOffFailed + currentErrorText());
        }
    }
    // The join goes on whatever the answer.
    co_return true;
}

QCoro::Task<> GameOnlineService::joinGameRoom() {
    if (!m_gameRoomId)
        throw ClientError(texts::kRoomIdMissing);
    try {
        QCoro::Task<> joining = m_isInit ? m_rooms.initJoinRoom(*m_gameRoomId, m_password, m_nodeAddress)
                                         : m_rooms.joinRoom(*m_gameRoomId, m_password, m_nodeAddress);
        co_await std::move(joining);
    } catch (const std::exception&) {
        throw ClientError(texts::kJoinRoomFailed + currentErrorText());
    }
}

QCoro::Task<> GameOnlineService::notifyReady() {
    if (!m_gameRoomId)
        throw ClientError(texts::kRoomIdMissing);
    try {
        QCoro::Task<Json> ready = m_rooms.onReady(*m_gameRoomId, m_virtualIp.value_or(QString()));
        m_ownerLink = co_await std::move(ready);
    } catch (const std::exception&) {
        throw ClientError(texts::kReadyFailed + currentErrorText());
    }
}

QCoro::Task<> GameOnlineService::getNetworkStatusAndIp(int retryCount, bool allowRestart) {
    if (!m_node.primaryPort())
        throw ClientError(texts::kPortMissing);
    Clock& clock = m_services.node.clock;
    const auto window = retryCount == 1 ? m_timings.firstAddressWindow : m_timings.laterAddressWindow;
    const QDateTime deadline = clock.now().addMSecs(window.count());
    const QPointer<GameOnlineService> self(this);
    while (clock.now() < deadline) {
        const Json networks = co_await m_node.getNetworks();
        if (!self)
            co_return;
        if (networks.empty())
            throw ClientError(texts::kNoNetworks);
        const Json& network = roomNetwork(networks, m_nwid);
        if (lenientString(network, "status") == QLatin1String("OK")) {
            const std::optional<QStringList> addresses =
                network.is_object() ? readTextList(network, "assignedAddresses") : std::nullopt;
            if (!addresses || addresses->isEmpty())
                throw ClientError(texts::kNoAddress);
            m_virtualIp = addresses->front().section(u'/', 0, 0);
            co_return;
        }
        co_await clock.sleep(m_timings.addressPoll);
        if (!self)
            co_return;
    }
    if (retryCount >= 5)
        throw ClientError(texts::kAddressTimeout);
    const std::uint64_t ticket = m_leaves.current();
    if (retryCount == 1 && allowRestart) {
        progress(texts::kSwitchingRelay, 0.5);
        const bool switched = co_await updateForceTcpRelayAndRestart(true);
        if (!self || !switched || !m_leaves.isCurrent(ticket))
            throw ClientError(texts::kRelaySwitchFailed);
    } else {
        progress(texts::kAddressAttempt.arg(retryCount + 1), 0.6);
    }
    co_await getNetworkStatusAndIp(retryCount + 1, allowRestart);
    if (!self || !m_leaves.isCurrent(ticket))
        throw ClientError(texts::kAcquisitionCancelled);
}

QCoro::Task<bool> GameOnlineService::updateForceTcpRelayAndRestart(bool enable) {
    const QPointer<GameOnlineService> self(this);
    if (m_exiting)
        co_return false;
    const std::uint64_t ticket = m_leaves.current();
    const auto overtaken = [&] { return !self || !m_leaves.isCurrent(ticket); };
    try {
        if (!m_gameRoomId || !m_nwid)
            throw ClientError(texts::kNoActiveRoom);
        const QString path = m_node.localConfPath();
        QFile file(path);
        if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
            throw ClientError(texts::kLocalConfMissing);
        Json conf = parseJson(file.readAll());
        file.close();
        if (!conf.contains("settings"))
            conf["settings"] = Json::object();
        conf["settings"]["forceTcpRelay"] = enable;
        QSaveFile out(path);
        const QByteArray bytes = dumpJson(conf);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            throw ClientError(texts::kFileWriteFailed.arg(QStringLiteral("local.conf"), out.errorString()));
        m_forceTcpRelay = enable;
        const QString nwid = *m_nwid;
        co_await m_node.killExistingOrvoNetwork();
        if (overtaken())
            co_return false;
        co_await m_node.startZeroTierNode();
        if (overtaken()) {
            // The leave ended the node it knew of; the one this switch started is ended here.
            if (self)
                m_node.endNode();
            co_return false;
        }
        co_await m_node.joinZeroTierNetwork(nwid);
        if (overtaken())
            co_return false;
        co_await getNetworkStatusAndIp(1, false);
        co_return !overtaken();
    } catch (const std::exception&) {
        if (overtaken())
            co_return false;
        diag(texts::kRelaySettingFailed + currentErrorText());
    }
    co_return false;
}

QCoro::Task<> GameOnlineService::startWinIPBroadcast() {
    const QString program = m_node.broadcastProgramPath();
    if (!QFileInfo(program).isFile())
        throw ClientError(texts::kForwarderMissing + program);
    const QPointer<GameOnlineService> self(this);
    try {
        co_await m_services.node.commands.killAll(NodeControl::kBroadcastProgram);
    } catch (const std::exception&) {
        // Nothing ran that could be ended: the start goes on.
    }
    if (!self)
        co_return;
    m_forwarder.reset();
    co_await m_services.node.clock.sleep(m_timings.beforeForwarder);
    if (!self)
        co_return;
    std::unique_ptr<KeptProcess> forwarder =
        co_await startUnread(m_services.node.runner, program, QStringLiteral("run"));
    if (self)
        m_forwarder = std::move(forwarder);
}

QCoro::Task<> GameOnlineService::stopWinIPBroadcast() {
    const QPointer<GameOnlineService> self(this);
    try {
        co_await m_services.node.commands.killAll(NodeControl::kBroadcastProgram);
        diag(texts::kForwarderStopped);
    } catch (const std::exception&) {
        diag(texts::kForwarderStopFailed + currentErrorText());
    }
    if (self)
        m_forwarder.reset();
}

void GameOnlineService::stopOwnerLink() {
    if (m_link) {
        m_link->cancel();
        m_link.reset();
    }
}

std::shared_ptr<OwnerLink> GameOnlineService::startOwnerLink(const Json& linkJson) {
    auto link = std::make_shared<OwnerLink>(linkJson, m_timings.ownerPing, m_timings.ownerConnectLimit);
    connect(link.get(), &OwnerLink::tick, this, [this, weak = std::weak_ptr<OwnerLink>(link)] {
        if (const std::shared_ptr<OwnerLink> run = weak.lock())
            fireAndForget(pingTick(run), texts::kLatencyReportFailed);
    });
    // In place before the old run is cancelled: its waits end inside the cancel and find the run
    // that replaced it.
    if (const std::shared_ptr<OwnerLink> old = std::exchange(m_link, link))
        old->cancel();
    link->start();
    return link;
}

QCoro::Task<> GameOnlineService::startPingRoomKing(Json linkJson) {
    const std::shared_ptr<OwnerLink> link = startOwnerLink(linkJson);
    const OwnerLink::Outcome outcome = co_await link->settled();
    if (outcome == OwnerLink::Outcome::TimedOut)
        throw ClientError(texts::kOwnerTimeout, true);
}

QCoro::Task<> GameOnlineService::reachOwner() {
    const QPointer<GameOnlineService> self(this);
    const std::uint64_t ticket = m_leaves.current();
    std::shared_ptr<OwnerLink> link = startOwnerLink(m_ownerLink);
    for (;;) {
        const OwnerLink::Outcome outcome = co_await link->settled();
        if (!self || !m_leaves.isCurrent(ticket))
            co_return; // a leave: the join ends at its step boundary
        if (outcome == OwnerLink::Outcome::Connected)
            co_return;
        if (outcome == OwnerLink::Outcome::TimedOut || !m_link || m_link == link)
            throw ClientError(texts::kOwnerTimeout, true);
        link = m_link; // cancelled by an owner change: the new owner's machine answers for the join
    }
}

QCoro::Task<> GameOnlineService::pingTick(std::shared_ptr<OwnerLink> link) {
    const int attempt = link->nextAttempt();
    const QPointer<GameOnlineService> self(this);
    QCoro::Task<int> pinging = m_services.ping(link->ownerIp());
    const int latency = co_await std::move(pinging);
    if (!self || link->isCancelled())
        co_return;
    if (link->isConnected()) {
        co_await reportLatency(link, latency);
        co_return;
    }
    if (latency == -1) {
        progress(texts::kOwnerLinkAttempt.arg(attempt), std::min(0.99, 0.9 + 0.01 * attempt));
        co_return;
    }
    // Set before any further wait: the ticks that overlap this one only report.
    link->markConnected();
    co_await reportLatency(link, latency);
    if (!self || link->isCancelled())
        co_return;
    linkEstablished(link);
    link->complete();
}

QCoro::Task<> GameOnlineService::reportLatency(std::shared_ptr<OwnerLink> link, int latency) {
    const QPointer<GameOnlineService> self(this);
    const bool direct = co_await m_node.checkDirectConnection(link->ownerNode());
    if (!self || link->isCancelled() || !m_gameRoomId)
        co_return;
    m_services.push.sendMessage(
        Json{{"latency", latency}, {"gameRoomId", *m_gameRoomId}, {"isDirectMode", direct}});
}

void GameOnlineService::linkEstablished(const std::shared_ptr<OwnerLink>& link) {
    const QString roomId = m_gameRoomId.value_or(QString());
    progress(texts::kOwnerLinked, 1.0);
    m_services.room.setRoomState(roomId);
    m_services.broadcast.startBroadcastForwarding(m_virtualIp.value_or(QString()), link->gameId(), roomId);
    if (OnlinePlayScreen* shown = screen())
        shown->closeGameLoadingPage();
    const QPointer<GameOnlineService> self(this);
    // A later turn: the overlay's close has been handled before the page changes beneath it.
    QTimer::singleShot(0, this, [self, roomId] {
        if (!self || !self->m_gameRoomId || *self->m_gameRoomId != roomId)
            return;
        if (Navigator* to = self->navigator())
            to->go(QStringLiteral("/games/room-detail/") + apiPathSegment(roomId));
    });
}

void GameOnlineService::registerHandlers() {
    m_handlers.clear();
    const QPointer<GameOnlineService> self(this);
    const auto handler = [self](QCoro::Task<> (GameOnlineService::*method)(Json)) {
        return [self, method](const Json& body) {
            if (self)
                fireAndForget((self.data()->*method)(body), QStringLiteral("房间推送"));
        };
    };
    m_handlers.push_back(m_services.push.listen(QStringLiteral("game_dissolution_room"),
                                                handler(&GameOnlineService::handleDissolutionRoom)));
    m_handlers.push_back(m_services.push.listen(QStringLiteral("game_king_transfer"),
                                                handler(&GameOnlineService::handleKingTransfer)));
    m_handlers.push_back(m_services.push.listen(QStringLiteral("game_user_kick_out"),
                                                handler(&GameOnlineService::handleKickOut)));
}

bool GameOnlineService::isThisRoom(const Json& body) const {
    return m_gameRoomId && body.is_object() && readIdText(body, "gameRoomId") == *m_gameRoomId;
}

QCoro::Task<> GameOnlineService::handleDissolutionRoom(Json body) {
    if (!isThisRoom(body))
        co_return;
    try {
        if (OnlinePlayScreen* shown = screen()) {
            shown->closeGameLoadingPage();
            shown->notify(texts::kDissolvedTitle, texts::kDissolvedBody, OnlinePlayScreen::Icon::Warning);
        }
        if (Navigator* to = navigator())
            to->go(QStringLiteral("/games/hot-game"), hotGamesExtra());
    } catch (const std::exception&) {
        diag(texts::kDissolutionFailed + currentErrorText());
    }
    co_await dispose();
}

QCoro::Task<> GameOnlineService::handleKingTransfer(Json body) {
    if (!isThisRoom(body))
        co_return;
    try {
        // The game stays the room's: the relay that the new owner's answer starts needs it.
        const Json link{{"roomKingIp", lenientString(body, "virtualIp")},
                        {"zeroUid", lenientString(body, "zeroUid")},
                        {"gameId", m_link ? m_link->gameId() : lenientString(m_ownerLink, "gameId")}};
        const QString newOwner = readIdText(body, "userId");
        const QPointer<GameOnlineService> self(this);
        co_await startPingRoomKing(link);
        if (!self || !m_link || !m_link->isConnected())
            co_return; // cancelled by a leave or a newer owner change
        const std::optional<QString> me =
            m_services.currentUserId ? m_services.currentUserId() : std::nullopt;
        if (me && *me == newOwner)
            if (OnlinePlayScreen* shown = screen())
                shown->notify(texts::kOwnerChangedTitle, texts::kOwnerChangedBody,
                              OnlinePlayScreen::Icon::Star);
    } catch (const std::exception&) {
        diag(texts::kKingTransferFailed + currentErrorText());
    }
}

QCoro::Task<> GameOnlineService::handleKickOut(Json body) {
    if (!isThisRoom(body))
        co_return;
    try {
        if (OnlinePlayScreen* shown = screen())
            shown->notify(texts::kKickedTitle, texts::kKickedBody, OnlinePlayScreen::Icon::Warning);
        if (Navigator* to = navigator())
            to->go(QStringLiteral("/games/rooms/") + apiPathSegment(readIdText(body, "gameId")),
                   QVariantMap{{QStringLiteral("gameTitle"), lenientString(body, "gameTitle")},
                               {QStringLiteral("gameClassId"), QStringLiteral("hot-game")},
                               {QStringLiteral("gameClassName"), texts::kHotGamesName}});
    } catch (const std::exception&) {
        diag(texts::kKickFailed + currentErrorText());
    }
    co_await dispose();
}

QCoro::Task<> GameOnlineService::dispose() {
    const QPointer<GameOnlineService> self(this);
    if (m_exiting) {
        co_await qCoro(this, &GameOnlineService::leaveFinished);
        co_return;
    }
    m_exiting = true;
    m_leaves.invalidate();
    const auto failed = [](const char* step) {
        try {
            diag(texts::kLeaveStepFailed.arg(QLatin1String(step), currentErrorText()));
        } catch (const SessionEnded&) {
            // The answer came after a sign-out: nothing to report, and every further step still runs.
        }
    };

    stopOwnerLink();
    try {
        m_services.broadcast.stopBroadcastForwarding();
    } catch (...) {
        failed("broadcast");
    }
    co_await stopWinIPBroadcast();
    if (!self)
        co_return;
    m_handlers.clear();

    try {
        if (m_node.primaryPort() && m_nwid) {
            const bool answering = co_await m_node.isNodeAnswering();
            if (!self)
                co_return;
            if (answering) {
                try {
                    co_await m_node.leaveNetwork(*m_nwid);
                } catch (...) {
                    failed("leave network");
                }
            }
        }
    } catch (...) {
        failed("node status");
    }
    if (!self)
        co_return;
    // Also a node that no longer answers: it would keep this machine on the room's LAN.
    m_node.endNode();

    try {
        QCoro::Task<Json> exiting = m_users.exitRoom();
        co_await std::move(exiting);
    } catch (...) {
        failed("exitRoom");
    }
    if (!self)
        co_return;
    m_services.room.clearRoomState();

    const QString program = m_node.nodeProgramPath();
    if (QFileInfo(program).isFile()) {
        try {
            std::unique_ptr<KeptProcess> removal =
                co_await startUnread(m_services.node.runner, program, QStringLiteral("-D"));
            if (removal)
                removal->release();
        } catch (...) {
            failed("-D");
        }
        if (!self)
            co_return;
    }

    m_gameRoomId.reset();
    m_nodeRecord = Json();
    m_nwid.reset();
    m_password.reset();
    m_virtualIp.reset();
    m_nodeAddress.clear();
    m_ownerLink = Json();
    m_forceTcpRelay = false;
    m_node.reset();
    m_exiting = false;
    emit leaveFinished();
}

} // namespace orvo
