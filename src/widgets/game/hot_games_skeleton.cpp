#include "widgets/game/hot_games_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/game/game_card.h"
#include "widgets/game/game_grid.h"
#include "widgets/popup/soft_shadow.h"
#include "widgets/responsive_grid_layout.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr qreal kAspectRatio = 0.79;
constexpr qreal kRadius = 8;
constexpr qreal kBarRadius = 4;
constexpr int kPadding = 12;

GridSkeleton::Geometry hotGamesGeometry() {
    GridSkeleton::Geometry g;
    g.side = GameGrid::kSide;
    g.top = GameCard::kOutset;
    g.bottom = GameGrid::kBottom;
    g.gap = GameGrid::kGap;
    g.aspectRatio = kAspectRatio;
    g.columns = [](int available) {
        return ResponsiveGridLayout::columnsForSmallestTile(available, GameGrid::kMinCardWidth,
                                                            GameGrid::kGap);
    };
    g.preferredWidth = 2 * GameGrid::kSide + 4 * GameGrid::kMinCardWidth + 3 * GameGrid::kGap;
    return g;
}

} // namespace

HotGamesSkeleton::HotGamesSkeleton(QWidget* parent) : GridSkeleton(hotGamesGeometry(), parent) {}

void HotGamesSkeleton::paintCard(QPainter& p, const QRectF& card, const QBrush& shimmer) const {
    paintSoftShadow(p, card, kRadius, SoftShadow{QColor(0, 0, 0, 26), 4, QPointF(0, 2)});
    QPainterPath shape;
    shape.addRoundedRect(card, kRadius, kRadius);
    p.fillPath(shape, ThemeHelper::withOpacity(ThemeHelper::cardColor(), 0.5));
    p.save();
    p.setClipPath(shape);
    const qreal pictureHeight = card.width() * 9 / 16;
    p.fillRect(QRectF(card.topLeft(), QSizeF(card.width(), pictureHeight)), shimmer);
    p.restore();
    const qreal left = card.left() + kPadding;
    const qreal full = qMax<qreal>(0, card.width() - 2 * kPadding);
    qreal y = card.top() + pictureHeight + kPadding;
    auto bar = [&](qreal w, qreal h, qreal gapAfter) {
        if (y + h <= card.bottom() - kPadding) {
            QPainterPath path;
            path.addRoundedRect(QRectF(left, y, qMin(w, full), h), kBarRadius, kBarRadius);
            p.fillPath(path, shimmer);
        }
        y += h + gapAfter;
    };
    bar(full, 18, 8);
    bar(120, 14, 6);
    bar(80, 14, 12);
    bar(full, 36, 0);
}

} // namespace orvo
