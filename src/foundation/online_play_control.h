#pragma once

#include "foundation/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace orvo {

// What code outside the games area may ask of online play. The online-play service implements it
// and registers it in AppContext.
class OnlinePlayControl {
public:
    virtual ~OnlinePlayControl() = default;
    // Rejoins the room the backend still counts the signed-in user in (after start-up and
    // sign-in); never fails.
    virtual QCoro::Task<> init() { co_return; }
    // Puts this machine on the room's virtual LAN: `node` is the room's node record as the backend
    // sent it, `password` the one the join was made with (none for a room without one). Answers
    // true once the owner's machine answers; every failure is reported to the user here, never
    // thrown. `isInit`: a rejoin after start-up or sign-in.
    virtual QCoro::Task<bool> initialize(QString gameRoomId, Json node, QString nwid,
                                         std::optional<QString> password, bool forceTcpRelay = false,
                                         bool isInit = false) = 0;
    // Leaves the current game room and its virtual network.
    virtual QCoro::Task<> dispose() = 0;
    // Rewrites the node's relay setting and restarts the node; true on success.
    virtual QCoro::Task<bool> updateForceTcpRelayAndRestart(bool enable) = 0;
    // Whether the node is told to relay all traffic over TCP.
    virtual bool forceTcpRelay() const = 0;
    // A leave runs: sign-out goes on without waiting for it (its own request may sign out).
    virtual bool isLeaving() const { return false; }
    // A room is being joined or was joined: sign-out has one to leave.
    virtual bool hasRoom() const { return true; }
};

} // namespace orvo
