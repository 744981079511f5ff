#pragma once

#include <QEasingCurve>

namespace orvo {

// The cubic Bézier curves of the design's animations, each from (0, 0) to (1, 1).
QEasingCurve cubicCurve(qreal x1, qreal y1, qreal x2, qreal y2);
QEasingCurve easeInCurve();        // 0.42, 0, 1, 1
QEasingCurve easeOutCurve();       // 0, 0, 0.58, 1
QEasingCurve easeInOutCurve();     // 0.42, 0, 0.58, 1
QEasingCurve fastOutSlowInCurve(); // 0.4, 0, 0.2, 1

} // namespace orvo
