#pragma once

#include "models/game/shared_room_info.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>

namespace orvo {

class AppButton;
class FlatTextButton;

// Offers to join a room found through a share text on the clipboard: the inviter, the room's name,
// count, number and game, "取消" and "加入房间". The barrier does not close it. The room's password
// travels only inside the record and the join requests.
class GameInviteDialog : public DialogCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 400;

    explicit GameInviteDialog(SharedRoomInfo room, QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window; null when there is no overlay host.
    static GameInviteDialog* open(QWidget* context, SharedRoomInfo room);

    bool isJoining() const { return m_joining; }
    FlatTextButton* cancelButton() const { return m_cancel; }
    AppButton* joinButton() const { return m_join; }
    // The four values of the information box, top to bottom.
    QStringList infoValues() const;

public slots:
    void join();

private:
    QCoro::Task<> handleJoinRoom();
    void setJoining(bool joining);

    SharedRoomInfo m_room;
    bool m_joining = false;
    FlatTextButton* m_cancel = nullptr;
    AppButton* m_join = nullptr;
    QList<QWidget*> m_values;
};

} // namespace orvo
