#include "widgets/game/grid_skeleton.h"

#include "widgets/form/theme_watch.h"
#include "widgets/game/game_shimmer.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>

namespace orvo {

GridSkeleton::GridSkeleton(Geometry geometry, QWidget* parent)
    : QWidget(parent), m_geometry(std::move(geometry)), m_shimmer(gameShimmer(this)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    followTheme(this);
}

bool GridSkeleton::isShimmering() const {
    return m_shimmer->isRunning();
}

QList<QRectF> GridSkeleton::cardRects(int width) const {
    const Geometry& g = m_geometry;
    const int available = qMax(0, width - 2 * g.side);
    const int columns = qMax(1, g.columns(available));
    const qreal w = qMax<qreal>(0, (available - (columns - 1) * g.gap) / qreal(columns));
    const qreal h = w / g.aspectRatio;
    QList<QRectF> rects;
    for (int i = 0; i < kCards; ++i)
        rects.append(QRectF(g.side + (i % columns) * (w + g.gap), g.top + (i / columns) * (h + g.gap), w, h));
    return rects;
}

QList<QRectF> GridSkeleton::cardRects() const {
    return cardRects(width());
}

int GridSkeleton::heightForWidth(int width) const {
    return int(cardRects(width).back().bottom()) + m_geometry.bottom;
}

QSize GridSkeleton::sizeHint() const {
    return QSize(m_geometry.preferredWidth, heightForWidth(m_geometry.preferredWidth));
}

void GridSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QBrush shimmer = m_shimmer->shimmerBrush();
    for (const QRectF& card : cardRects())
        paintCard(p, card, shimmer);
}

} // namespace orvo
