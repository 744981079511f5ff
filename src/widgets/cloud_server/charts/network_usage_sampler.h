#pragma once

#include "widgets/cloud_server/charts/sample_time_gate.h"
#include "widgets/cloud_server/charts/sample_window.h"

#include <QString>
#include <optional>

namespace orvo {

// The unit of the network chart: its text and how many bytes make one.
struct NetworkUnit {
    QString text;
    double divisor = 1;
    bool operator==(const NetworkUnit&) const = default;
};

// The network chart's samples: the daemon's upload and download figures as received, at most one
// pair per 500 ms and only when either moved by 1024 or more. The windows hold the figures
// themselves, so every point reads in the unit of the newest sample.
class NetworkUsageSampler {
public:
    static constexpr qint64 kMinimumChange = 1024;
    static constexpr double kMinimumMaximum = 10;

    explicit NetworkUsageSampler(const MonotonicClock& clock) : m_gate(clock) {}

    // Whether the pair was accepted.
    bool offer(qint64 upload, qint64 download);
    // From the larger figure: GB/s from 2^30, MB/s from 2^20, B/s below 1024, else KB/s.
    static NetworkUnit determineUnitAndDivisor(qint64 larger);

    const NetworkUnit& unit() const { return m_unit; }
    QString uploadText() const { return m_uploadText; }
    QString downloadText() const { return m_downloadText; }
    // The points in the current unit.
    QList<QPointF> uploadPoints() const { return m_upload.points(m_unit.divisor); }
    QList<QPointF> downloadPoints() const { return m_download.points(m_unit.divisor); }
    // The top of the y axis in the current unit: the largest point of both lines times 1.2, at
    // least 10.
    double maxValue() const;

private:
    SampleTimeGate m_gate;
    SampleWindow m_upload;
    SampleWindow m_download;
    std::optional<qint64> m_lastUpload;
    std::optional<qint64> m_lastDownload;
    NetworkUnit m_unit{QStringLiteral("B/s"), 1};
    QString m_uploadText = QStringLiteral("0 B/s");
    QString m_downloadText = QStringLiteral("0 B/s");
};

} // namespace orvo
