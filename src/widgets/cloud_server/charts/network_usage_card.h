#pragma once

#include "widgets/cloud_server/charts/network_usage_sampler.h"
#include "widgets/cloud_server/charts/resource_chart_card.h"

class QLabel;

namespace orvo {

class UsageChartView;

// The dashboard's network chart: the last 20 accepted upload and download figures in the unit of
// the newest one, with a legend of both.
class NetworkUsageCard : public ResourceChartCard {
    Q_OBJECT
public:
    explicit NetworkUsageCard(const QString& serverId, const MonotonicClock* clock = nullptr,
                              QWidget* parent = nullptr);

    const NetworkUsageSampler& sampler() const { return m_sampler; }
    UsageChartView* chart() const { return m_chart; }
    QLabel* uploadLabel() const { return m_upload; }
    QLabel* downloadLabel() const { return m_download; }

protected:
    void sample(const CloudServer& server) override;

private:
    void show();

    NetworkUsageSampler m_sampler;
    QLabel* m_upload;
    QLabel* m_download;
    UsageChartView* m_chart;
};

} // namespace orvo
