#include "widgets/cloud_server/charts/sample_time_gate.h"

#include "foundation/monotonic_clock.h"

namespace orvo {

bool SampleTimeGate::isOpen() const {
    if (!m_last)
        return true;
    const std::chrono::milliseconds now = m_clock.elapsed();
    return now >= *m_last && now - *m_last >= kMinimumGap;
}

void SampleTimeGate::accept() {
    m_last = m_clock.elapsed();
}

} // namespace orvo
