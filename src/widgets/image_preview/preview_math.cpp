#include "widgets/image_preview/preview_math.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace orvo {

namespace {
constexpr double kQuarter = M_PI / 2;
}

double PreviewMath::clampScale(double scale) {
    return std::clamp(scale, kMinScale, kMaxScale);
}

int PreviewMath::quarterTurns(double rotation) {
    return int(std::lround(rotation / kQuarter));
}

double PreviewMath::wheelScale(double scale, double dy) {
    const double f = std::abs(dy) * kWheelFactor;
    if (dy > 0)
        return std::max(scale * (1 - f), kMinScale);
    return std::min(scale * (1 + f), kMaxScale);
}

double PreviewMath::zoomInTarget(double scale) {
    return std::min(scale + kZoomStep, kMaxScale);
}

double PreviewMath::zoomOutTarget(double scale) {
    return std::max(scale - kZoomStep, kMinScale);
}

double PreviewMath::rotateRightTarget(double rotation) {
    return (quarterTurns(rotation) + 1) * kQuarter;
}

double PreviewMath::rotateLeftTarget(double rotation) {
    return (quarterTurns(rotation) - 1) * kQuarter;
}

QSizeF PreviewMath::fittedSize(const QSizeF& natural, const QSizeF& window) {
    if (natural.isEmpty() || window.isEmpty())
        return natural;
    if (natural.width() <= window.width() && natural.height() <= window.height())
        return natural;
    return natural.scaled(window, Qt::KeepAspectRatio);
}

QPointF PreviewMath::boundOffset(const QPointF& offset, double scale, double rotation,
                                 const std::optional<QSizeF>& shown, const QSizeF& window) {
    if (!shown)
        return offset;
    QSizeF size = *shown;
    if (quarterTurns(rotation) % 2 != 0)
        size.transpose();
    const double sw = size.width() * scale;
    const double sh = size.height() * scale;
    const double limitX = sw >= kMovableShare * window.width() ? kBoundShare * sw : 0.0;
    const double limitY = sh >= kMovableShare * window.height() ? kBoundShare * sh : 0.0;
    return {std::clamp(offset.x(), -limitX, limitX), std::clamp(offset.y(), -limitY, limitY)};
}

PreviewView PreviewMath::gestureUpdate(const PreviewView& view, double baseScale, double factor,
                                       const QPointF& focalDelta, const std::optional<QSizeF>& shown,
                                       const QSizeF& window) {
    PreviewView next = view;
    if (factor != 1.0)
        next.scale = clampScale(baseScale * factor);
    next.offset = boundOffset(view.offset + focalDelta, next.scale, next.rotation, shown, window);
    return next;
}

QTransform PreviewMath::imageTransform(const PreviewView& view, const QSizeF& window) {
    QTransform t;
    t.translate(window.width() / 2 + view.offset.x(), window.height() / 2 + view.offset.y());
    t.rotateRadians(view.rotation);
    t.scale(view.scale, view.scale);
    return t;
}

bool PreviewMath::hitsImage(const QPointF& point, const PreviewView& view, const QSizeF& shown,
                            const QSizeF& window) {
    if (shown.isEmpty())
        return false;
    bool invertible = false;
    const QTransform inverse = imageTransform(view, window).inverted(&invertible);
    if (!invertible)
        return false;
    const QRectF image(-shown.width() / 2, -shown.height() / 2, shown.width(), shown.height());
    return image.contains(inverse.map(point));
}

} // namespace orvo
