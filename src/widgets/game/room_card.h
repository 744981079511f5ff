#pragma once

#include "models/game/game_room.h"
#include "widgets/form/tinted_icon.h"

#include <QWidget>
#include <functional>

namespace orvo {

class AppButton;
class UserAvatar;

// One room of the rooms list: the avatar of the user shown with the room, the title (cut with an
// ellipsis) and a lock when it has a password; the members and seats; at the bottom the door's
// state ("允许加入" or "禁止加入") and the join button, which shows its spinner while this room is
// being joined and does nothing while the door is closed or the join runs.
class RoomCard : public QWidget {
    Q_OBJECT
public:
    RoomCard(const GameRoom& room, std::function<void(const GameRoom&)> onJoin, QWidget* parent = nullptr);

    const GameRoom& room() const { return m_room; }
    void setRoom(const GameRoom& room);
    void setJoining(bool joining);
    AppButton* joinButton() const { return m_join; }
    // The texts as shown: the members line and the door's state.
    QString membersText() const;
    QString statusText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutChildren();

    GameRoom m_room;
    std::function<void(const GameRoom&)> m_onJoin;
    UserAvatar* m_avatar;
    AppButton* m_join;
    bool m_joining = false;
    TintedIcon m_lockIcon;
    TintedIcon m_peopleIcon;
    TintedIcon m_openIcon;
    TintedIcon m_closedIcon;
};

} // namespace orvo
