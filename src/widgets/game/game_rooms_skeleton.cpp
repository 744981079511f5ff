#include "widgets/game/game_rooms_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/game_shimmer.h"
#include "widgets/placeholder_animation.h"
#include "widgets/popup/soft_shadow.h"
#include "widgets/responsive_grid_layout.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr qreal kRadius = 12;
constexpr qreal kPadding = 16;

} // namespace

GameRoomsSkeleton::GameRoomsSkeleton(QWidget* parent) : QWidget(parent), m_shimmer(gameShimmer(this)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    followTheme(this);
}

bool GameRoomsSkeleton::isShimmering() const {
    return m_shimmer->isRunning();
}

QList<QRectF> GameRoomsSkeleton::cardRects(int width) const {
    using M = RoomGridMetrics;
    const int available = qMax(0, width - 2 * M::kSide);
    const int columns = ResponsiveGridLayout::columnsForLargestTile(available, M::kTileWidth, M::kGap);
    const qreal w = qMax<qreal>(0, (available - (columns - 1) * M::kGap) / qreal(columns));
    const qreal h = w / M::kAspectRatio;
    QList<QRectF> rects;
    for (int i = 0; i < kCards; ++i)
        rects.append(
            QRectF(M::kSide + (i % columns) * (w + M::kGap), M::kSide + (i / columns) * (h + M::kGap), w, h));
    return rects;
}

QList<QRectF> GameRoomsSkeleton::cardRects() const {
    return cardRects(width());
}

int GameRoomsSkeleton::heightForWidth(int width) const {
    return int(cardRects(width).back().bottom()) + RoomGridMetrics::kSide;
}

QSize GameRoomsSkeleton::sizeHint() const {
    const int width =
        2 * RoomGridMetrics::kSide + 3 * RoomGridMetrics::kTileWidth + 2 * RoomGridMetrics::kGap;
    return QSize(width, heightForWidth(width));
}

void GameRoomsSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QBrush shimmer = m_shimmer->shimmerBrush();
    const auto bar = [&](const QRectF& box, qreal radius) {
        QPainterPath path;
        path.addRoundedRect(box, radius, radius);
        p.fillPath(path, shimmer);
    };
    for (const QRectF& card : cardRects()) {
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
}

} // namespace orvo
