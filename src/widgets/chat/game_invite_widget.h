#pragma once

#include "models/chat/invite_contents.h"

#include <QRect>
#include <QSize>

class QPainter;

namespace orvo {

// The card of a "game_invite" content. Like ChannelInviteWidget it is a painter of the chat
// history, not a widget; the view hit-tests its join button, and the inviter's nickname and the
// room number are selectable through the history's selection overlay.
class GameInviteWidget {
public:
    static constexpr int kWidth = 360;
    static constexpr int kCardHeight = 140;

    struct State {
        bool joining = false;
        bool buttonHovered = false;
    };

    static QSize size(); // with its 4 px above and below
    static QRect buttonRect(const QRect& outer);
    // The "房主: " line's nickname and the room number, where they lie.
    static QRect nicknameRect(const QRect& outer, const GameInviteContent& content);
    static QRect roomNoRect(const QRect& outer, const GameInviteContent& content);
    static QFont detailFont();
    // `overlaid`: 1 leaves out the nickname, 2 the room number (the selection overlay shows it).
    static void paint(QPainter& painter, const QRect& outer, const GameInviteContent& content, State state,
                      int overlaid = 0);
};

} // namespace orvo
