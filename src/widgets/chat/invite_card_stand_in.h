#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace orvo {

// What an invitation content draws until its card arrives: a box of the card's size (with its
// 4 px above and below) in the card colour, 12 px corners, holding the card's title.
class InviteCardStandIn {
public:
    static constexpr int kChannelCardWidth = 260;
    static constexpr int kGameCardWidth = 360;
    static constexpr int kMargin = 4;

    // Whether `type` is an invitation kind.
    static bool isInvite(const QString& type);
    // The outer size, margins included.
    static QSize size(const QString& type);
    static QString title(const QString& type);
    // Draws the card left-aligned in `rect` (its outer box).
    static void paint(QPainter& painter, const QRect& rect, const QString& type);
};

} // namespace orvo
