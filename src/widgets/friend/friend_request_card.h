#pragma once

#include "models/friend/friend_ask.h"
#include "widgets/card_grid_view.h"

#include <QList>
#include <QRect>

class QPainter;

namespace orvo {

// The card of one friend request, painted: the other user's avatar, nickname and request time,
// at the right the control its state gives, and under them the request's message in quotes.
class FriendRequestCard {
public:
    // What sits at the right of the first row.
    enum class Control { None, Answer, Waiting, Added, Refused };
    // The ids of the two answer buttons.
    enum Button { Refuse = 0, Accept = 1 };

    static constexpr int kPadding = 12;
    static constexpr int kAvatarSize = 42;
    static constexpr int kButtonSize = 34;
    static constexpr int kButtonGap = 6;
    static constexpr qreal kRadius = 8;

    // "wait": the answer buttons on the received tab, "等待回应" on the sent one; "ok" and
    // "refuse": their tags on both; anything else: nothing.
    static Control controlFor(const QString& state, bool received);
    // The tag text of a control; empty for the buttons and for none.
    static QString tagText(Control control);
    static QString quotedContent(const FriendAsk& ask);

    static int height(const FriendAsk& ask, int width);
    static QList<CardButton> buttons(const QRect& rect, Control control);
    // The message box, empty when the request has no message.
    static QRect contentRect(const FriendAsk& ask, const QRect& rect);
    static void paint(QPainter& painter, const QRect& rect, const FriendAsk& ask, Control control,
                      const CardState& state);
};

} // namespace orvo
