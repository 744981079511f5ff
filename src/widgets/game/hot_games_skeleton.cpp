#include "widgets/game/hot_games_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/game_card.h"
#include "widgets/game/game_grid.h"
#include "widgets/game/game_shimmer.h"
#include "widgets/placeholder_animation.h"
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

} // namespace

HotGamesSkeleton::HotGamesSkeleton(QWidget* parent) : QWidget(parent), m_shimmer(gameShimmer(this)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    followTheme(this);
}

bool HotGamesSkeleton::isShimmering() const {
    return m_shimmer->isRunning();
}

QList<QRectF> HotGamesSkeleton::cardRects(int width) const {
    const int available = qMax(0, width - 2 * GameGrid::kSide);
    const int columns =
        ResponsiveGridLayout::columnsForSmallestTile(available, GameGrid::kMinCardWidth, GameGrid::kGap);
    const qreal w = qMax<qreal>(0, (available - (columns - 1) * GameGrid::kGap) / qreal(columns));
    const qreal h = w / kAspectRatio;
    QList<QRectF> rects;
    for (int i = 0; i < kCards; ++i)
        rects.append(QRectF(GameGrid::kSide + (i % columns) * (w + GameGrid::kGap),
                            GameCard::kOutset + (i / columns) * (h + GameGrid::kGap), w, h));
    return rects;
}

QList<QRectF> HotGamesSkeleton::cardRects() const {
    return cardRects(width());
}

int HotGamesSkeleton::heightForWidth(int width) const {
    const QList<QRectF> rects = cardRects(width);
    return int(rects.back().bottom()) + GameGrid::kBottom;
}

QSize HotGamesSkeleton::sizeHint() const {
    const int width = 2 * GameGrid::kSide + 4 * GameGrid::kMinCardWidth + 3 * GameGrid::kGap;
    return QSize(width, heightForWidth(width));
}

void HotGamesSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QBrush shimmer = m_shimmer->shimmerBrush();
    for (const QRectF& card : cardRects()) {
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
}

} // namespace orvo
