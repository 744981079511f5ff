#pragma once

#include "foundation/room_leave_prompt.h"

#include <QPointer>

namespace orvo {

class ConfirmDialog;

// The API client's offer to leave a game room, as a confirmation dialog on the current window:
// the barrier does not dismiss it and "取消" is shown. At most one is on screen at a time; a
// request made while one is open is answered "no" at once, without a second dialog.
class DialogRoomLeavePrompt final : public RoomLeavePrompt {
public:
    QCoro::Task<bool> confirmLeave(QString title, QString message) override;
    bool isOpen() const;

private:
    QPointer<ConfirmDialog> m_open;
};

} // namespace orvo
