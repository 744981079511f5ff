#include "widgets/cloud_server/charts/memory_usage_card.h"

#include "models/cloud_server/cloud_server.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/charts/usage_chart_colors.h"
#include "widgets/cloud_server/charts/usage_chart_view.h"
#include "widgets/cloud_server/texts.h"
#include "widgets/dialogs/themed_label.h"

#include <QBoxLayout>
#include <QLabel>

namespace orvo {

namespace c = usage_chart_colors;

MemoryUsageCard::MemoryUsageCard(const QString& serverId, const MonotonicClock* clock, QWidget* parent)
    : ResourceChartCard(serverId, cloud_server_widget_texts::kMemoryUsage, clock, parent),
      m_sampler(this->clock()), m_value(new QLabel(this)),
      m_usage(new ThemedLabel(QString(), &ThemeHelper::secondaryTextColor, 11, this)),
      m_chart(new UsageChartView(
          {{c::kPurple, c::kDeepPurple, ThemeHelper::withOpacity(c::kPurple, 0.2),
            ThemeHelper::withOpacity(c::kDeepPurple, 0.1)}},
          32, [](int, int, double y) { return QString::number(y, 'f', 1) + u'%'; }, this)) {
    setObjectName(QStringLiteral("MemoryUsageCard"));
    m_value->setTextFormat(Qt::PlainText);
    m_value->setAlignment(Qt::AlignRight);
    m_usage->setAlignment(Qt::AlignRight);
    QFont bold = m_value->font();
    bold.setPixelSize(14);
    bold.setBold(true);
    m_value->setFont(bold);
    auto* figures = new QVBoxLayout;
    figures->setSpacing(2);
    figures->addWidget(m_value);
    figures->addWidget(m_usage);
    titleRow()->addLayout(figures);
    m_chart->setRange(100, 20, QStringLiteral("%.0f%"));
    setChart(m_chart);
    show();
}

QLabel* MemoryUsageCard::usageLabel() const {
    return m_usage;
}

void MemoryUsageCard::sample(const CloudServer& server) {
    if (server.liveMemoryBytes && m_sampler.offer(*server.liveMemoryBytes, server.memory))
        show();
}

void MemoryUsageCard::show() {
    const double value = m_sampler.currentValue();
    m_value->setText(QString::number(value, 'f', 1) + u'%');
    QPalette pal = m_value->palette();
    pal.setColor(QPalette::WindowText, c::levelColor(value));
    m_value->setPalette(pal);
    m_usage->setText(m_sampler.usageText());
    m_chart->setSamples({m_sampler.window().points()});
}

} // namespace orvo
