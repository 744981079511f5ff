#include "widgets/game/game_nav_skeleton.h"

#include "widgets/form/theme_watch.h"
#include "widgets/game/game_shimmer.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kWidth = 80;
constexpr int kHeight = 32;
constexpr int kSpace = 4;
constexpr qreal kRadius = 5;

} // namespace

GameNavSkeleton::GameNavSkeleton(QWidget* parent) : QWidget(parent), m_shimmer(gameShimmer(this)) {
    setFixedSize(sizeHint());
    followTheme(this);
}

bool GameNavSkeleton::isShimmering() const {
    return m_shimmer->isRunning();
}

QSize GameNavSkeleton::sizeHint() const {
    return QSize(kEntries * (kWidth + 2 * kSpace), kHeight + 2 * kSpace);
}

void GameNavSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    for (int i = 0; i < kEntries; ++i)
        path.addRoundedRect(QRectF(kSpace + i * (kWidth + 2 * kSpace), kSpace, kWidth, kHeight), kRadius,
                            kRadius);
    p.fillPath(path, m_shimmer->shimmerBrush());
}

} // namespace orvo
