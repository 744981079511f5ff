#include "widgets/motion_curves.h"

#include <QPointF>

namespace orvo {

QEasingCurve cubicCurve(qreal x1, qreal y1, qreal x2, qreal y2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1.0, 1.0));
    return curve;
}

QEasingCurve easeInCurve() {
    return cubicCurve(0.42, 0.0, 1.0, 1.0);
}

QEasingCurve easeOutCurve() {
    return cubicCurve(0.0, 0.0, 0.58, 1.0);
}

QEasingCurve easeInOutCurve() {
    return cubicCurve(0.42, 0.0, 0.58, 1.0);
}

QEasingCurve fastOutSlowInCurve() {
    return cubicCurve(0.4, 0.0, 0.2, 1.0);
}

} // namespace orvo
