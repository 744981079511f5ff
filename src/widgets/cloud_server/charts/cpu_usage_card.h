#pragma once

#include "widgets/cloud_server/charts/cpu_usage_sampler.h"
#include "widgets/cloud_server/charts/resource_chart_card.h"

class QLabel;

namespace orvo {

class UsageChartView;

// The dashboard's CPU chart: the last 20 accepted CPU samples in percent of the CPU limit, and
// the current value in red from 80, orange from 60, green below.
class CpuUsageCard : public ResourceChartCard {
    Q_OBJECT
public:
    explicit CpuUsageCard(const QString& serverId, const MonotonicClock* clock = nullptr,
                          QWidget* parent = nullptr);

    const CpuUsageSampler& sampler() const { return m_sampler; }
    UsageChartView* chart() const { return m_chart; }
    QLabel* valueLabel() const { return m_value; }

protected:
    void sample(const CloudServer& server) override;

private:
    void show();

    CpuUsageSampler m_sampler;
    QLabel* m_value;
    UsageChartView* m_chart;
};

} // namespace orvo
