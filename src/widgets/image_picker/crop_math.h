#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace orvo {

// The selection arithmetic of the image cropper, free of widgets. Selections are in the pixels
// of the image as shown, that is after `quarterTurns` clockwise quarter turns of the source.
class CropMath {
public:
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
    static constexpr double kMinSide = 16; // the smallest selection side, in image pixels

    // The rotation counter of the crop dialog: 0..3.
    static int rotateRight(int quarterTurns) { return (quarterTurns + 1) % 4; }
    static int rotateLeft(int quarterTurns) { return (quarterTurns + 3) % 4; }
    // The source's size after the turns.
    static QSize turnedSize(const QSize& source, int quarterTurns);

    // The largest selection of `aspect` (width / height) centred in the image.
    static QRectF initialSelection(const QSizeF& image, double aspect);
    // The selection moved by `delta`, kept inside the image.
    static QRectF moveSelection(const QRectF& selection, const QPointF& delta, const QSizeF& image);
    // The selection with `corner` dragged to `point`; the opposite corner stays, the aspect stays
    // locked, and the selection stays inside the image and at least kMinSide on its short side
    // (or as large as the image allows).
    static QRectF resizeSelection(const QRectF& selection, Corner corner, const QPointF& point, double aspect,
                                  const QSizeF& image);
    // The selection in whole pixels, inside the image.
    static QRect pixelRect(const QRectF& selection, const QSize& image);
    // A rectangle of the turned image in the coordinates of the source (for cutting the source
    // before it is turned).
    static QRect sourceRect(const QRect& turnedRect, const QSize& source, int quarterTurns);
};

} // namespace orvo
