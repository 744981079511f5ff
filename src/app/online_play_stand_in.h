#pragma once

#include "api/game/game_room_users_api.h"
#include "foundation/online_play_control.h"

namespace orvo {

class ApiService;

// Online play while this build has no virtual-LAN session: a join reports on one diagnostic line
// that it cannot start and answers false; a leave tells the backend that the user left the room
// (as the session does), so the offer to leave a room the user is still in does what it says.
class OnlinePlayStandIn final : public OnlinePlayControl {
public:
    explicit OnlinePlayStandIn(ApiService& api) : m_users(api) {}

    QCoro::Task<bool> initialize(QString gameRoomId, Json node, QString nwid, std::optional<QString> password,
                                 bool forceTcpRelay = false, bool isInit = false) override;
    // Never fails: a refused leave becomes a diagnostic line.
    QCoro::Task<> dispose() override;
    // There is no node to restart: answers false.
    QCoro::Task<bool> updateForceTcpRelayAndRestart(bool enable) override;
    bool forceTcpRelay() const override { return false; }

private:
    GameRoomUsersApi m_users;
};

} // namespace orvo
