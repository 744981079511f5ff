#include "widgets/cloud_server/charts/cpu_usage_sampler.h"

#include <algorithm>
#include <cmath>

namespace orvo {

double CpuUsageSampler::sampleOf(double liveCpu, qint64 cpuLimit) {
    if (cpuLimit < 1 || !std::isfinite(liveCpu))
        return 0;
    return std::clamp(liveCpu * 100.0 / double(cpuLimit), 0.0, 100.0);
}

bool CpuUsageSampler::offer(double liveCpu, qint64 cpuLimit) {
    if (!m_gate.isOpen())
        return false;
    const double sample = sampleOf(liveCpu, cpuLimit);
    if (m_last && std::abs(sample - *m_last) < kMinimumChange)
        return false;
    m_gate.accept();
    m_last = sample;
    m_window.push(sample);
    return true;
}

} // namespace orvo
