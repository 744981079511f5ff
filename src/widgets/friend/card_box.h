#pragma once

#include <QColor>

class QPainter;
class QRect;

namespace orvo {

struct SoftShadow;

// The box of a grid card: its soft shadow and its rounded fill, rasterised once per size and
// colours and then reused by every card of the grid.
void paintCardBox(QPainter& painter, const QRect& rect, int radius, const QColor& fill,
                  const SoftShadow& shadow);

} // namespace orvo
