#pragma once

#include "widgets/game/grid_skeleton.h"

namespace orvo {

// The loading placeholder of a game grid: eight shimmering cards in the grid's columns (cards
// 0.79 as wide as high), each a 16:9 picture block over four bars.
class HotGamesSkeleton : public GridSkeleton {
    Q_OBJECT
public:
    explicit HotGamesSkeleton(QWidget* parent = nullptr);

protected:
    void paintCard(QPainter& painter, const QRectF& card, const QBrush& shimmer) const override;
};

} // namespace orvo
