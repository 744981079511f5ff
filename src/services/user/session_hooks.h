#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

// The per-user services that start when a user signs in and stop when the user signs out: the
// local database, the push connection, online play and the process monitor, and the one step
// that empties every holder of per-user state at sign-out. Registered in AppContext; this base
// does nothing, so the session works before those services exist. An implementation overrides
// what it serves.
class SessionHooks {
public:
    virtual ~SessionHooks() = default;

    // Awaited by sign-in; a failure is reported and the user stays signed in.
    virtual QCoro::Task<> openDatabase(QString userId) {
        Q_UNUSED(userId);
        co_return;
    }
    virtual QCoro::Task<> closeDatabase() { co_return; }
    // Started without waiting.
    virtual void connectPush() {}
    virtual void disconnectPush() {}
    // Rejoins a game room the user still belongs to.
    virtual QCoro::Task<> initOnlinePlay() { co_return; }
    // Sign-out: leaves the game room while the user's token still holds, so no latency report or
    // relay post follows under the next session; goes on at once while a leave already runs.
    // Never fails.
    virtual QCoro::Task<> endOnlinePlay() { co_return; }
    // Started without waiting: the first report needs the backend, the next screen does not.
    virtual QCoro::Task<> startProcessMonitor() { co_return; }
    virtual void stopProcessMonitor() {}
    // Sign-out: every holder of the previous user's state forgets it (tray messages and the
    // blinking icon, unread counts, joined channels and their counts, the hosted-server store),
    // so the next user starts clean. A holder added later joins this step.
    virtual void clearUserState() {}
};

} // namespace orvo
