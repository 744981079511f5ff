#include "widgets/game/recent_games_skeleton.h"

#include "widgets/form/theme_watch.h"
#include "widgets/game/game_shimmer.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kTitleLeft = 16;
constexpr int kTitleWidth = 80;
constexpr int kTitleHeight = 24;
constexpr int kTitleGap = 12;
constexpr int kRowHeight = 125;
constexpr int kRowLead = 12;
constexpr int kTileSide = 8;
constexpr int kSquare = 80;
constexpr int kBarHeight = 14;
constexpr int kBarGap = 8;
constexpr int kAfter = 24;

} // namespace

RecentGamesSkeleton::RecentGamesSkeleton(QWidget* parent) : QWidget(parent), m_shimmer(gameShimmer(this)) {
    setFixedHeight(kTitleHeight + kTitleGap + kRowHeight + kAfter);
    followTheme(this);
}

bool RecentGamesSkeleton::isShimmering() const {
    return m_shimmer->isRunning();
}

QSize RecentGamesSkeleton::sizeHint() const {
    return QSize(kRowLead + kTiles * (kSquare + 2 * kTileSide),
                 kTitleHeight + kTitleGap + kRowHeight + kAfter);
}

QList<QRectF> RecentGamesSkeleton::shapes() const {
    QList<QRectF> out{QRectF(kTitleLeft, 0, kTitleWidth, kTitleHeight)};
    const qreal rowTop = kTitleHeight + kTitleGap;
    const qreal tileTop = rowTop + (kRowHeight - kSquare - kBarGap - kBarHeight) / 2.0;
    for (int i = 0; i < kTiles; ++i) {
        const qreal left = kRowLead + kTileSide + i * (kSquare + 2 * kTileSide);
        out.append(QRectF(left, tileTop, kSquare, kSquare));
        out.append(QRectF(left, tileTop + kSquare + kBarGap, kSquare, kBarHeight));
    }
    return out;
}

void RecentGamesSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const QList<QRectF> all = shapes();
    for (int i = 0; i < all.size(); ++i) {
        const qreal radius = i > 0 && i % 2 == 1 ? 8 : 4; // squares are rounder than bars
        path.addRoundedRect(all[i], radius, radius);
    }
    p.fillPath(path, m_shimmer->shimmerBrush());
}

} // namespace orvo
