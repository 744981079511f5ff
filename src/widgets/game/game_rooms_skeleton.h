#pragma once

#include "widgets/game/grid_skeleton.h"

namespace orvo {

// The geometry of the rooms grid: as many columns as the width divided by 332 (a card of at most
// 320 and a gap of 12), rounded up and at least one; cards 1.9 as wide as high, 12 apart.
struct RoomGridMetrics {
    static constexpr int kTileWidth = 320;
    static constexpr int kGap = 12;
    static constexpr qreal kAspectRatio = 1.9;
    static constexpr int kSide = 16; // space around the grid
};

// The loading placeholder of the rooms grid: eight shimmering cards in the grid's geometry, each an
// avatar circle with a title bar, a small circle with the members bar, and the chip's and the
// button's bars at the bottom.
class GameRoomsSkeleton : public GridSkeleton {
    Q_OBJECT
public:
    explicit GameRoomsSkeleton(QWidget* parent = nullptr);

protected:
    void paintCard(QPainter& painter, const QRectF& card, const QBrush& shimmer) const override;
};

} // namespace orvo
