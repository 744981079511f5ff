#pragma once

#include <QList>
#include <QPointF>

namespace orvo {

// The points of a smooth curve through `samples` (x ascending): a cubic Bézier per pair of
// neighbours whose control points follow the neighbours' slope times `tension`, evaluated at
// `steps` points per segment, with y kept inside [minY, maxY] so the curve never dips below the
// axis. Fewer than two samples come back as they are.
QList<QPointF> smoothCurve(const QList<QPointF>& samples, double tension, int steps, double minY,
                           double maxY);

} // namespace orvo
