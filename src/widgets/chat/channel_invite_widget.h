#pragma once

#include "models/chat/invite_contents.h"

#include <QDateTime>
#include <QRect>
#include <QSize>

class QPainter;

namespace orvo {

// The card of a "channel_invite" content. Despite its name it is a painter of the chat history,
// not a widget: a long history stays one painted view; the view hit-tests its join button and
// keeps the join flag per message and content.
class ChannelInviteWidget {
public:
    static constexpr int kWidth = 260;
    static constexpr int kCardHeight = 130;

    struct State {
        bool joining = false;
        bool buttonHovered = false;
    };

    // The outer size, its 4 px above and below included.
    static QSize size();
    // "expireTime" reads as a date-time before `now`; an unreadable text never expires.
    static bool isExpired(const ChannelInviteContent& content, const QDateTime& now);
    // Where the join button lies for a card whose outer box is `outer`; empty when expired.
    static QRect buttonRect(const QRect& outer, const ChannelInviteContent& content, const QDateTime& now);
    // The button can be pressed: not expired, not a member yet and no join running.
    static bool canJoin(const ChannelInviteContent& content, const QDateTime& now, bool joining);
    static void paint(QPainter& painter, const QRect& outer, const ChannelInviteContent& content,
                      const QDateTime& now, State state);
};

} // namespace orvo
