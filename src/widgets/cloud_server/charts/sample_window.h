#pragma once

#include <QList>
#include <QPointF>

namespace orvo {

// The last 20 accepted samples of a resource chart, oldest first at x = 0 … 19. It starts as 20
// zeros, so the first sample shows at the right-hand end; each later one drops the oldest value
// and the others move one place left.
class SampleWindow {
public:
    static constexpr int kSize = 20;

    SampleWindow();

    void push(double value);
    // The values, oldest first (always kSize of them).
    const QList<double>& values() const { return m_values; }
    double last() const { return m_values.last(); }
    // The points (x, value ÷ divisor).
    QList<QPointF> points(double divisor = 1) const;
    // The largest value (at least 0).
    double maxValue() const;

private:
    QList<double> m_values;
};

} // namespace orvo
