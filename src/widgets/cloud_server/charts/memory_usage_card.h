#pragma once

#include "widgets/cloud_server/charts/memory_usage_sampler.h"
#include "widgets/cloud_server/charts/resource_chart_card.h"

class QLabel;

namespace orvo {

class ThemedLabel;
class UsageChartView;

// The dashboard's memory chart: the last 20 accepted memory samples in percent of the memory
// limit, the current value in the CPU card's colours and the use in MB under it.
class MemoryUsageCard : public ResourceChartCard {
    Q_OBJECT
public:
    explicit MemoryUsageCard(const QString& serverId, const MonotonicClock* clock = nullptr,
                             QWidget* parent = nullptr);

    const MemoryUsageSampler& sampler() const { return m_sampler; }
    UsageChartView* chart() const { return m_chart; }
    QLabel* valueLabel() const { return m_value; }
    QLabel* usageLabel() const;

protected:
    void sample(const CloudServer& server) override;

private:
    void show();

    MemoryUsageSampler m_sampler;
    QLabel* m_value;
    ThemedLabel* m_usage;
    UsageChartView* m_chart;
};

} // namespace orvo
