#include "widgets/game/carousel_rules.h"

#include "widgets/motion_curves.h"

#include <cmath>

namespace orvo::carousel {

namespace {

constexpr qreal kShrinkPerSlide = 0.3;
constexpr qreal kFlipShare = 0.2;

} // namespace

int wrapIndex(qint64 index, int count) {
    if (count <= 0)
        return 0;
    const qint64 r = index % count;
    return int(r < 0 ? r + count : r);
}

qreal slideScale(qreal distance) {
    const qreal linear = qBound<qreal>(0.0, 1.0 - kShrinkPerSlide * std::abs(distance), 1.0);
    return easeOutCurve().valueForProgress(linear);
}

qint64 settleTarget(qreal from, qreal to) {
    const qint64 start = std::llround(from);
    const qreal moved = to - from;
    if (moved >= kFlipShare)
        return qMax<qint64>(start + 1, std::llround(to));
    if (moved <= -kFlipShare)
        return qMin<qint64>(start - 1, std::llround(to));
    return start;
}

} // namespace orvo::carousel
