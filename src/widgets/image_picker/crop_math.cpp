#include "widgets/image_picker/crop_math.h"

#include <algorithm>
#include <cmath>

namespace orvo {

QSize CropMath::turnedSize(const QSize& source, int quarterTurns) {
    return quarterTurns % 2 == 0 ? source : source.transposed();
}

QRectF CropMath::initialSelection(const QSizeF& image, double aspect) {
    if (image.isEmpty() || aspect <= 0)
        return {};
    double w = image.width();
    double h = w / aspect;
    if (h > image.height()) {
        h = image.height();
        w = h * aspect;
    }
    return {(image.width() - w) / 2, (image.height() - h) / 2, w, h};
}

QRectF CropMath::moveSelection(const QRectF& selection, const QPointF& delta, const QSizeF& image) {
    QRectF r = selection.translated(delta);
    r.moveLeft(std::clamp(r.left(), 0.0, std::max(0.0, image.width() - r.width())));
    r.moveTop(std::clamp(r.top(), 0.0, std::max(0.0, image.height() - r.height())));
    return r;
}

QRectF CropMath::resizeSelection(const QRectF& selection, Corner corner, const QPointF& point, double aspect,
                                 const QSizeF& image) {
    if (aspect <= 0)
        return selection;
    // The corner that stays where it is.
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    const QPointF anchor(left ? selection.right() : selection.left(),
                         top ? selection.bottom() : selection.top());
    // Room between the anchor and the image edges in the dragged direction.
    const double roomW = left ? anchor.x() : image.width() - anchor.x();
    const double roomH = top ? anchor.y() : image.height() - anchor.y();
    double w = std::abs(point.x() - anchor.x());
    double h = std::abs(point.y() - anchor.y());
    // The larger of the two wishes wins, then the aspect decides the other side.
    w = std::max(w, h * aspect);
    const double maxW = std::min(roomW, roomH * aspect);
    const double minW = std::min(maxW, aspect >= 1 ? kMinSide * aspect : kMinSide);
    w = std::clamp(w, minW, maxW);
    h = w / aspect;
    const double x = left ? anchor.x() - w : anchor.x();
    const double y = top ? anchor.y() - h : anchor.y();
    return {x, y, w, h};
}

QRect CropMath::pixelRect(const QRectF& selection, const QSize& image) {
    const int x = std::clamp(int(std::lround(selection.left())), 0, image.width());
    const int y = std::clamp(int(std::lround(selection.top())), 0, image.height());
    const int r = std::clamp(int(std::lround(selection.right())), x, image.width());
    const int b = std::clamp(int(std::lround(selection.bottom())), y, image.height());
    return {x, y, r - x, b - y};
}

QRect CropMath::sourceRect(const QRect& turnedRect, const QSize& source, int quarterTurns) {
    const int W = source.width();
    const int H = source.height();
    const QRect& t = turnedRect;
    switch (((quarterTurns % 4) + 4) % 4) {
    case 1: // turned clockwise: turned (x, y) shows source (y, H - x)
        return {t.top(), H - t.left() - t.width(), t.height(), t.width()};
    case 2:
        return {W - t.left() - t.width(), H - t.top() - t.height(), t.width(), t.height()};
    case 3: // turned counter-clockwise: turned (x, y) shows source (W - y, x)
        return {W - t.top() - t.height(), t.left(), t.height(), t.width()};
    default:
        return t;
    }
}

} // namespace orvo
