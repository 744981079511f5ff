#include "services/game/game_broadcast_service.h"

#include "foundation/diag.h"
#include "models/game/game_packet_parse_result.h"
#include "os/datagram_sockets.h"
#include "services/game/texts.h"

#include <QPointer>
#include <exception>

namespace orvo {

namespace {

QString errorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

GameBroadcastService::GameBroadcastService(GameRoomChatApi chat, std::unique_ptr<os::DatagramSockets> sockets,
                                           GameBroadcastEndpoints endpoints, OwnAddresses ownAddresses,
                                           QObject* parent)
    : QObject(parent), m_chat(chat), m_sockets(std::move(sockets)), m_endpoints(std::move(endpoints)),
      m_ownAddresses(std::move(ownAddresses)) {}

GameBroadcastService::~GameBroadcastService() = default;

void GameBroadcastService::startBroadcastForwarding(const QString& virtualAddress, const QString& gameId,
                                                    const QString& roomId) {
    const auto row = m_endpoints.games.constFind(gameId.toLower());
    if (row == m_endpoints.games.cend())
        return;
    if (m_virtualAddress == virtualAddress)
        return;
    m_virtualAddress = virtualAddress;
    m_config = *row;
    m_gameId = gameId;
    // A start for a new address replaces the socket of the old one, which would otherwise go on
    // relaying beside it.
    closeListener();
    try {
        m_listener = m_sockets->listen(m_endpoints.listenAddress, row->port, row->group);
        connect(m_listener.get(), &os::DatagramListener::datagramReceived, this,
                [this, roomId](const QByteArray& data, const QString& source) {
                    handleIncomingPacket(data, source, roomId);
                });
        connect(m_listener.get(), &os::DatagramListener::socketError, this,
                [](const QString& error) { diag(texts::kRelaySocketError + error); });
        diag(texts::kRelayStarted + gameId);
    } catch (const std::exception& e) {
        diag(texts::kRelayStartFailed + errorText(e));
        stopBroadcastForwarding();
    }
}

void GameBroadcastService::stopBroadcastForwarding() {
    m_virtualAddress.reset();
    m_config.reset();
    m_gameId.reset();
    m_sentTexts.clear();
    m_runs.invalidate();
    closeListener();
    diag(texts::kRelayStopped);
}

void GameBroadcastService::closeListener() {
    if (!m_listener)
        return;
    m_listener.reset();
    diag(texts::kRelaySocketClosed);
}

QCoro::Task<> GameBroadcastService::handleIncomingPacket(QByteArray data, QString source, QString roomId) {
    try {
        if (!m_virtualAddress || !m_config || !m_gameId)
            co_return;
        if (source.startsWith(m_endpoints.virtualLanPrefix))
            co_return;
        if (!isLocalAddress(source)) {
            diag(texts::kRelayForeignSource + source);
            co_return;
        }
        const std::optional<GamePacketParseResult> announcement =
            GamePacketParseResult::parse(*m_gameId, formatPacketData(data), *m_virtualAddress);
        if (announcement) {
            const QPointer<GameBroadcastService> self(this);
            const auto run = m_runs.current();
            QCoro::Task<> post = sendGameRoomMessage(roomId, announcement->chatContent());
            co_await std::move(post);
            if (!self || !m_runs.isCurrent(run))
                co_return;
        }
        forwardPacket(data);
    } catch (const std::exception& e) {
        diag(texts::kRelayPacketFailed + errorText(e));
    }
}

bool GameBroadcastService::isLocalAddress(const QString& address) const {
    try {
        return m_ownAddresses().contains(address);
    } catch (const std::exception& e) {
        diag(texts::kRelayOwnAddressesFailed + errorText(e));
        return false;
    }
}

QCoro::Task<> GameBroadcastService::sendGameRoomMessage(QString roomId, QString content) {
    if (m_sentTexts.contains(content))
        co_return;
    // Counted as sent from here on: an announcement repeated while the post is under way is not
    // posted a second time.
    m_sentTexts.insert(content);
    const QPointer<GameBroadcastService> self(this);
    const auto run = m_runs.current();
    try {
        QCoro::Task<> post = m_chat.sendMessage(content, roomId, true);
        co_await std::move(post);
        diag(texts::kRelayPosted + content);
    } catch (const std::exception& e) {
        diag(texts::kRelayPostFailed + errorText(e));
        // The next announcement of this world tries again.
        if (self && m_runs.isCurrent(run))
            m_sentTexts.remove(content);
    }
}

void GameBroadcastService::forwardPacket(const QByteArray& data) {
    if (!m_config)
        return;
    try {
        m_sockets->send(data, m_endpoints.forwardAddress, m_endpoints.forwardPort);
    } catch (const std::exception& e) {
        diag(texts::kRelayForwardFailed + errorText(e));
    }
}

} // namespace orvo
