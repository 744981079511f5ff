#include "widgets/cloud_server/charts/memory_usage_sampler.h"

#include <algorithm>
#include <cmath>

namespace orvo {

double MemoryUsageSampler::sampleOf(qint64 bytes, qint64 limitMb) {
    if (limitMb < 1)
        return 0;
    return std::clamp(double(bytes) / (double(limitMb) * 1048576.0) * 100.0, 0.0, 100.0);
}

bool MemoryUsageSampler::offer(qint64 bytes, qint64 limitMb) {
    if (!m_gate.isOpen())
        return false;
    const double sample = sampleOf(bytes, limitMb);
    if (m_lastPercent && std::abs(sample - *m_lastPercent) < kMinimumChange &&
        std::abs(bytes - *m_lastBytes) < kMinimumBytes)
        return false;
    m_gate.accept();
    m_lastPercent = sample;
    m_lastBytes = bytes;
    m_window.push(sample);
    m_usageText = QStringLiteral("%1 MB / %2 MB").arg(std::llround(double(bytes) / 1048576.0)).arg(limitMb);
    return true;
}

} // namespace orvo
