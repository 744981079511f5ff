#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

// The confirm dialog that offers to leave the game room the backend says the user is still in.
// The dialog layer implements it and registers it in AppContext; without one the API client
// only prints a diagnostic line.
class RoomLeavePrompt {
public:
    virtual ~RoomLeavePrompt() = default;
    // Shown on the current screen; the barrier does not dismiss it and a cancel button is shown.
    // Completes when the user has answered: true for confirm.
    virtual QCoro::Task<bool> confirmLeave(QString title, QString message) = 0;
};

} // namespace orvo
