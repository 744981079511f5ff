#pragma once

#include "models/user/user_blacklist.h"
#include "widgets/card_grid_view.h"

#include <QList>
#include <QRect>
#include <QString>

class QPainter;

namespace orvo {

// The card of one blocked user, painted: the 34 px avatar beside the nickname, the nickname
// code (when there is one) and "拉黑于 " with the time of blocking, and across the card the
// outlined "移出黑名单" button in the error colour.
class BlackListCard {
public:
    enum Button { Unblock = 0 };
    static constexpr int kPadding = 12;
    static constexpr int kAvatarSize = 34;
    static constexpr int kButtonHeight = 26;
    static constexpr qreal kRadius = 12;

    // A card is 2.6 times as wide as it is high.
    static int heightFor(int width) { return int(width / 2.6); }
    // "拉黑于 " and the time as "yyyy-MM-dd HH:mm:ss" in local time; a time that does not read
    // as a date-time is shown as it came.
    static QString blockedAtText(const UserBlacklist& entry);
    static QList<CardButton> buttons(const QRect& rect);
    static void paint(QPainter& painter, const QRect& rect, const UserBlacklist& entry,
                      const CardState& state);
};

} // namespace orvo
