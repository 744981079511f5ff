#pragma once

#include "api/game/game_room_users_api.h"
#include "api/game/game_rooms_api.h"
#include "foundation/guard.h"
#include "foundation/json.h"
#include "foundation/online_play_control.h"
#include "services/game/node_control.h"
#include "services/game/online_play_timings.h"
#include "services/websocket_service.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace orvo {

class ApiService;
class GameBroadcastService;
class GameRoomProvider;
class KeptProcess;
class Navigator;
class OnlinePlayScreen;
class OwnerLink;
class Registry;

namespace os {
class Elevation;
}

// The one online-play session of the process: puts this machine on the virtual LAN of the room
// the user joins, tells the backend when it is ready, watches the link to the owner's machine and
// reports its latency, follows the room's dissolution, an owner change and the user's removal, and
// takes the machine off the virtual LAN again when the user leaves.
//
// Idle → Joining (initialize, under the progress overlay) → In room (the owner's machine answered)
// → Leaving (dispose) → Idle. A leave overtakes a join at the join's next step: the join then ends
// silently. The node's token and the room password are held in memory only and never reach a
// diagnostic line.
class GameOnlineService : public QObject, public OnlinePlayControl {
    Q_OBJECT
public:
    // Milliseconds of one echo request to the address, or -1; never raises.
    using Ping = std::function<QCoro::Task<int>(QString address)>;

    struct Services {
        ApiService& api;
        WebSocketService& push;
        NodeControl::Services node;
        os::Elevation& elevation;
        Registry& registry;
        GameRoomProvider& room;
        GameBroadcastService& broadcast;
        Ping ping;
        // The signed-in user's id; none while nobody is signed in.
        std::function<std::optional<QString>()> currentUserId;
        // Registered once the window's overlay exists; null before.
        std::function<OnlinePlayScreen*()> screen;
        std::function<Navigator*()> navigator;
        // Starts this client again elevated and ends this process (after the leave).
        std::function<void()> restartElevated;
    };

    enum class State { Idle, Joining, InRoom, Leaving };

    GameOnlineService(Services services, OnlinePlayTimings timings, QString programFolder,
                      QObject* parent = nullptr);
    ~GameOnlineService() override;

    // Rejoins the room the backend still counts the signed-in user in; never fails. The answer of
    // a session that ended meanwhile starts nothing.
    QCoro::Task<> init() override;

    QCoro::Task<bool> initialize(QString gameRoomId, Json node, QString nwid, std::optional<QString> password,
                                 bool forceTcpRelay = false, bool isInit = false) override;
    // Every step runs when an earlier one fails, and the session always ends empty. A call while a
    // leave runs waits for that leave and starts no second one.
    QCoro::Task<> dispose() override;
    // A leave that starts meanwhile ends the switch at its next step: nothing is started after it,
    // and the answer is false.
    QCoro::Task<bool> updateForceTcpRelayAndRestart(bool enable) override;
    bool forceTcpRelay() const override { return m_forceTcpRelay; }
    bool isLeaving() const override { return m_exiting; }
    bool hasRoom() const override { return m_joining || m_gameRoomId.has_value(); }

    // Reports a failed join: the overlay closes and, a moment later, a dialog whose "确定" leaves.
    void showNotification(const QString& text);

    State state() const;
    const std::optional<QString>& gameRoomId() const { return m_gameRoomId; }
    const std::optional<QString>& virtualIp() const { return m_virtualIp; }
    NodeControl& node() { return m_node; }

signals:
    // A leave has ended.
    void leaveFinished();

private:
    QCoro::Task<bool> checkAndHandleFirewall();
    QCoro::Task<> showPermissionsDialog();
    QCoro::Task<> joinGameRoom();
    QCoro::Task<> getNetworkStatusAndIp(int retryCount, bool allowRestart);
    QCoro::Task<> notifyReady();
    QCoro::Task<> startWinIPBroadcast();
    QCoro::Task<> stopWinIPBroadcast();
    // Starts the owner link loop, cancelling one that runs.
    std::shared_ptr<OwnerLink> startOwnerLink(const Json& link);
    // Starts the owner link loop and completes at its first answer.
    QCoro::Task<> startPingRoomKing(Json link);
    // The join's last step: completes once an owner's machine has answered. An owner change
    // meanwhile replaces the link, and the join waits for the new owner's answer instead.
    QCoro::Task<> reachOwner();
    QCoro::Task<> pingTick(std::shared_ptr<OwnerLink> link);
    QCoro::Task<> reportLatency(std::shared_ptr<OwnerLink> link, int latency);
    void linkEstablished(const std::shared_ptr<OwnerLink>& link);
    void stopOwnerLink();

    void registerHandlers();
    QCoro::Task<> handleDissolutionRoom(Json body);
    QCoro::Task<> handleKingTransfer(Json body);
    QCoro::Task<> handleKickOut(Json body);
    bool isThisRoom(const Json& body) const;

    // A join that a leave overtook: its overlay goes and the node its steps started is ended.
    void abandonJoin();
    void progress(const QString& text, double value);
    OnlinePlayScreen* screen() const;
    Navigator* navigator() const;

    Services m_services;
    OnlinePlayTimings m_timings;
    NodeControl m_node;
    GameRoomsApi m_rooms;
    GameRoomUsersApi m_users;

    bool m_isInit = false;
    bool m_exiting = false;
    bool m_joining = false;
    std::optional<QString> m_gameRoomId;
    Json m_nodeRecord;
    std::optional<QString> m_nwid;
    std::optional<QString> m_password;
    std::optional<QString> m_virtualIp;
    QString m_nodeAddress;
    Json m_ownerLink;
    bool m_forceTcpRelay = false;
    // Moves on at the start of every leave: a join compares it at each step boundary.
    Generation m_leaves;
    std::shared_ptr<OwnerLink> m_link;
    std::unique_ptr<KeptProcess> m_forwarder;
    std::vector<WebSocketService::ListenerHandle> m_handlers;
};

} // namespace orvo
