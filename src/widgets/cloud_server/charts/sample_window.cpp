#include "widgets/cloud_server/charts/sample_window.h"

#include <algorithm>

namespace orvo {

SampleWindow::SampleWindow() : m_values(kSize, 0.0) {}

void SampleWindow::push(double value) {
    // Shifted in place: the window never grows and never reallocates.
    std::shift_left(m_values.begin(), m_values.end(), 1);
    m_values.last() = value;
}

QList<QPointF> SampleWindow::points(double divisor) const {
    QList<QPointF> out;
    out.reserve(kSize);
    for (int i = 0; i < kSize; ++i)
        out.append(QPointF(i, m_values[i] / divisor));
    return out;
}

double SampleWindow::maxValue() const {
    return std::max(0.0, *std::max_element(m_values.begin(), m_values.end()));
}

} // namespace orvo
