#pragma once

#include "api/game/game_room_chat_api.h"
#include "foundation/guard.h"
#include "services/game/game_broadcast_endpoints.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace orvo {

namespace os {
class DatagramListener;
class DatagramSockets;
} // namespace os

// The LAN broadcast relay of a game room. While the user is in a room it listens on this machine
// for the LAN-world announcements of the local game, copies each one unchanged onto the room's
// virtual LAN, and tells the room once per world and address, as a system line in the room chat,
// where the world is. Only games with a row in the endpoints' table are relayed. Every failure
// ends in one diagnostic line: nothing is shown and the online-play session goes on.
class GameBroadcastService : public QObject {
    Q_OBJECT
public:
    // This machine's own addresses in text form, without loopback and link-local ones.
    using OwnAddresses = std::function<QStringList()>;

    GameBroadcastService(GameRoomChatApi chat, std::unique_ptr<os::DatagramSockets> sockets,
                         GameBroadcastEndpoints endpoints, OwnAddresses ownAddresses,
                         QObject* parent = nullptr);
    ~GameBroadcastService() override;

    // Starts relaying for the room, the game and this machine's address on the virtual LAN. A
    // game without a row, or the address the relay already runs for, changes nothing. A start
    // that cannot listen writes its line and leaves the relay stopped.
    void startBroadcastForwarding(const QString& virtualAddress, const QString& gameId,
                                  const QString& roomId);
    // Stops relaying and forgets what was posted in this run.
    void stopBroadcastForwarding();

private:
    QCoro::Task<> handleIncomingPacket(QByteArray data, QString source, QString roomId);
    bool isLocalAddress(const QString& address) const;
    QCoro::Task<> sendGameRoomMessage(QString roomId, QString content);
    void forwardPacket(const QByteArray& data);
    void closeListener();

    GameRoomChatApi m_chat;
    std::unique_ptr<os::DatagramSockets> m_sockets;
    GameBroadcastEndpoints m_endpoints;
    OwnAddresses m_ownAddresses;

    std::unique_ptr<os::DatagramListener> m_listener;
    std::optional<QString> m_virtualAddress;
    std::optional<GameBroadcastConfig> m_config;
    std::optional<QString> m_gameId;
    // Chat lines posted (or being posted) in this run.
    QSet<QString> m_sentTexts;
    // Moves on at every stop, so a post that ends after it leaves the next run's texts alone.
    Generation m_runs;
};

} // namespace orvo
