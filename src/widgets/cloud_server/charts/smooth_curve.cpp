#include "widgets/cloud_server/charts/smooth_curve.h"

#include <algorithm>

namespace orvo {

QList<QPointF> smoothCurve(const QList<QPointF>& samples, double tension, int steps, double minY,
                           double maxY) {
    const qsizetype n = samples.size();
    if (n < 2 || steps < 1)
        return samples;
    const auto tangent = [&](qsizetype i) {
        const QPointF& before = samples[std::max<qsizetype>(i - 1, 0)];
        const QPointF& after = samples[std::min<qsizetype>(i + 1, n - 1)];
        return (after - before) / 2.0 * tension;
    };
    QList<QPointF> out;
    out.reserve((n - 1) * steps + 1);
    out.append(samples.first());
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const QPointF p0 = samples[i];
        const QPointF p3 = samples[i + 1];
        const QPointF p1 = p0 + tangent(i);
        const QPointF p2 = p3 - tangent(i + 1);
        for (int s = 1; s <= steps; ++s) {
            const double t = double(s) / steps;
            const double u = 1 - t;
            QPointF p = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
            p.setY(std::clamp(p.y(), minY, maxY));
            out.append(p);
        }
    }
    return out;
}

} // namespace orvo
