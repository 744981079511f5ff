#pragma once

#include "models/game/game_room.h"
#include "widgets/card_grid_view.h"
#include "widgets/form/tinted_icon.h"

#include <QList>
#include <QRect>
#include <QString>

class QPainter;

namespace orvo {

// One room of the rooms list, painted: the avatar of the user shown with the room, the title (cut
// with an ellipsis) and a lock when it has a password; the members and seats; at the bottom the
// door's state ("允许加入" or "禁止加入") and the join button, which shows its spinner while the
// room is being joined. Under the pointer the card rises a little and its button lights up.
class RoomCard {
public:
    static constexpr int kJoinButton = 0; // the join button's id among the card's controls
    static constexpr int kPadding = 16;
    static constexpr int kAvatarSize = 48;
    static constexpr int kButtonWidth = 60;
    static constexpr int kButtonHeight = 30;

    // The texts as shown: the members line and the door's state.
    static QString membersText(const GameRoom& room);
    static QString statusText(const GameRoom& room);

    RoomCard();

    void paint(QPainter& painter, const QRect& rect, const GameRoom& room, bool joining,
               const CardState& state) const;
    // The join button of a card at `rect`; none while the room is being joined (it takes no
    // press then).
    static QList<CardButton> buttons(const QRect& rect, bool joining);
    static QRect joinButtonRect(const QRect& rect);
    static QRect avatarRect(const QRect& rect);

private:
    // Kept with their last rendering, so painting many cards renders each icon once.
    mutable TintedIcon m_lock;
    mutable TintedIcon m_people;
    mutable TintedIcon m_open;
    mutable TintedIcon m_closed;
};

} // namespace orvo
