#include "widgets/game/game_rooms_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/popup/soft_shadow.h"
#include "widgets/responsive_grid_layout.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr qreal kRadius = 12;
constexpr qreal kPadding = 16;

GridSkeleton::Geometry roomsGeometry() {
    using M = RoomGridMetrics;
    GridSkeleton::Geometry g;
    g.side = g.top = g.bottom = M::kSide;
    g.gap = M::kGap;
    g.aspectRatio = M::kAspectRatio;
    g.columns = [](int available) {
        return ResponsiveGridLayout::columnsForLargestTile(available, M::kTileWidth, M::kGap);
    };
    g.preferredWidth = 2 * M::kSide + 3 * M::kTileWidth + 2 * M::kGap;
    return g;
}

} // namespace

GameRoomsSkeleton::GameRoomsSkeleton(QWidget* parent) : GridSkeleton(roomsGeometry(), parent) {}

void GameRoomsSkeleton::paintCard(QPainter& p, const QRectF& card, const QBrush& shimmer) const {
    const auto bar = [&](const QRectF& box, qreal radius) {
        QPainterPath path;
        path.addRoundedRect(box, radius, radius);
        p.fillPath(path, shimmer);
    };
    paintSoftShadow(p, card, kRadius, SoftShadow{QColor(0, 0, 0, 26), 4, QPointF(0, 2)});
    QPainterPath shape;
    shape.addRoundedRect(card, kRadius, kRadius);
    p.fillPath(shape, ThemeHelper::cardColor());
    const qreal left = card.left() + kPadding;
    const qreal top = card.top() + kPadding;
    const qreal textLeft = left + 48 + 8;
    const qreal textWidth = qMax<qreal>(0, card.right() - kPadding - textLeft);
    bar(QRectF(left, top, 48, 48), 24);
    bar(QRectF(textLeft, top + 4, textWidth, 18), 4);
    bar(QRectF(textLeft, top + 30, 14, 14), 7);
    bar(QRectF(textLeft + 18, top + 30.5, qMin<qreal>(80, textWidth), 13), 4);
    const qreal bottom = card.bottom() - kPadding;
    bar(QRectF(left, bottom - 27, 80, 24), 12);
    bar(QRectF(card.right() - kPadding - 60, bottom - 30, 60, 30), 6);
}

} // namespace orvo
