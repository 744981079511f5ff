#pragma once

#include "widgets/cloud_server/charts/sample_time_gate.h"
#include "widgets/cloud_server/charts/sample_window.h"

#include <QtGlobal>
#include <optional>

namespace orvo {

// The CPU chart's samples: the live CPU in percent of the server's CPU limit, at most one per
// 500 ms and only when it moved by 0.1 or more.
class CpuUsageSampler {
public:
    static constexpr double kMinimumChange = 0.1;

    explicit CpuUsageSampler(const MonotonicClock& clock) : m_gate(clock) {}

    // `liveCpu` in percent of one core, `cpuLimit` in hundredths of a core; whether it was
    // accepted.
    bool offer(double liveCpu, qint64 cpuLimit);
    // The share of the limit, clamped to 0 … 100; 0 for a limit below 1.
    static double sampleOf(double liveCpu, qint64 cpuLimit);

    // The last accepted percentage (0 at first).
    double currentValue() const { return m_window.last(); }
    const SampleWindow& window() const { return m_window; }

private:
    SampleTimeGate m_gate;
    SampleWindow m_window;
    std::optional<double> m_last;
};

} // namespace orvo
