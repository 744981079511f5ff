#include "widgets/cloud_server/charts/cpu_usage_card.h"

#include "models/cloud_server/cloud_server.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/charts/usage_chart_colors.h"
#include "widgets/cloud_server/charts/usage_chart_view.h"
#include "widgets/cloud_server/texts.h"

#include <QBoxLayout>
#include <QLabel>

namespace orvo {

namespace c = usage_chart_colors;

CpuUsageCard::CpuUsageCard(const QString& serverId, const MonotonicClock* clock, QWidget* parent)
    : ResourceChartCard(serverId, cloud_server_widget_texts::kCpuUsage, clock, parent),
      m_sampler(this->clock()), m_value(new QLabel(this)),
      m_chart(new UsageChartView(
          {{ThemeHelper::withOpacity(c::kBlue, 0.8), ThemeHelper::withOpacity(c::kCyan, 0.8),
            ThemeHelper::withOpacity(c::kBlue, 0.2), ThemeHelper::withOpacity(c::kCyan, 0.1)}},
          32, [](int, int, double y) { return QString::number(y, 'f', 2) + u'%'; }, this)) {
    setObjectName(QStringLiteral("CpuUsageCard"));
    m_value->setTextFormat(Qt::PlainText);
    QFont bold = m_value->font();
    bold.setPixelSize(14);
    bold.setBold(true);
    m_value->setFont(bold);
    titleRow()->addWidget(m_value);
    m_chart->setRange(100, 20, QStringLiteral("%.0f%"));
    setChart(m_chart);
    show();
}

void CpuUsageCard::sample(const CloudServer& server) {
    if (server.liveCpu && m_sampler.offer(*server.liveCpu, server.cpu))
        show();
}

void CpuUsageCard::show() {
    const double value = m_sampler.currentValue();
    m_value->setText(QString::number(value, 'f', 2) + u'%');
    QPalette pal = m_value->palette();
    pal.setColor(QPalette::WindowText, c::levelColor(value));
    m_value->setPalette(pal);
    m_chart->setSamples({m_sampler.window().points()});
}

} // namespace orvo
