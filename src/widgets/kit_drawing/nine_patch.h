#pragma once

#include <QImage>
#include <QRect>

class QPainter;

namespace orvo {

// Big rounded outlines and big blurs cost a frame when drawn pixel by pixel, though their
// straight edges and their inside are the same all along. A nine-patch tile holds such a
// drawing for a box as large as `box` up to (2 × `corner` + 1) px a side, at the pixel ratio
// `ratio`; drawNinePatch keeps its corners' size on any target, stretches its middle row and
// column along the edges and fills the rest with its middle pixel. `corner` must cover the
// corners' rounding and everything a blur spreads from them.
QImage ninePatchTile(const QSize& box, int corner, qreal ratio);
// The tile's box in its painter's coordinates: draw into it what the target box shows.
QRectF ninePatchBox(const QImage& tile);
void drawNinePatch(QPainter& painter, const QRect& target, const QImage& tile);

} // namespace orvo
