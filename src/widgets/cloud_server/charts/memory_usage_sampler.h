#pragma once

#include "widgets/cloud_server/charts/sample_time_gate.h"
#include "widgets/cloud_server/charts/sample_window.h"

#include <QString>
#include <optional>

namespace orvo {

// The memory chart's samples: the live memory in percent of the server's memory limit, at most
// one per 500 ms and only when the share moved by 0.1 or more or the bytes by 1 MiB or more.
class MemoryUsageSampler {
public:
    static constexpr double kMinimumChange = 0.1;
    static constexpr qint64 kMinimumBytes = 1048576;

    explicit MemoryUsageSampler(const MonotonicClock& clock) : m_gate(clock) {}

    // `limitMb` in MB; whether it was accepted.
    bool offer(qint64 bytes, qint64 limitMb);
    // The share of the limit, clamped to 0 … 100; 0 for a limit below 1.
    static double sampleOf(qint64 bytes, qint64 limitMb);

    double currentValue() const { return m_window.last(); }
    // "512 MB / 2048 MB" for the last accepted sample; "0 MB / 0 MB" at first.
    QString usageText() const { return m_usageText; }
    const SampleWindow& window() const { return m_window; }

private:
    SampleTimeGate m_gate;
    SampleWindow m_window;
    std::optional<double> m_lastPercent;
    std::optional<qint64> m_lastBytes;
    QString m_usageText = QStringLiteral("0 MB / 0 MB");
};

} // namespace orvo
