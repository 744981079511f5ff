#include "widgets/cloud_server/charts/network_usage_card.h"

#include "models/cloud_server/cloud_server.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/charts/usage_chart_colors.h"
#include "widgets/cloud_server/charts/usage_chart_view.h"
#include "widgets/cloud_server/texts.h"
#include "widgets/dialogs/themed_label.h"

#include <QBoxLayout>
#include <QPainter>

namespace orvo {

namespace c = usage_chart_colors;
namespace t = cloud_server_widget_texts;

namespace {

// The 12 × 4 rounded bar of a legend item.
class LegendBar : public QWidget {
public:
    LegendBar(QColor color, QWidget* parent) : QWidget(parent), m_color(color) { setFixedSize(12, 4); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawRoundedRect(QRectF(rect()), 2, 2);
    }

private:
    QColor m_color;
};

QLabel* addLegendItem(QBoxLayout* row, const QColor& color, QWidget* parent) {
    row->addWidget(new LegendBar(color, parent), 0, Qt::AlignVCenter);
    row->addSpacing(6);
    auto* label = new ThemedLabel(QString(), &ThemeHelper::textColor, 12, parent);
    row->addWidget(label);
    return label;
}

} // namespace

NetworkUsageCard::NetworkUsageCard(const QString& serverId, const MonotonicClock* clock, QWidget* parent)
    : ResourceChartCard(serverId, t::kNetworkUsage, clock, parent), m_sampler(this->clock()) {
    setObjectName(QStringLiteral("NetworkUsageCard"));
    m_upload = addLegendItem(titleRow(), c::kGreen, this);
    titleRow()->addSpacing(20);
    m_download = addLegendItem(titleRow(), c::kOrange, this);
    m_chart = new UsageChartView(
        {{c::kGreen, c::kGreen, ThemeHelper::withOpacity(c::kGreen, 0.1),
          ThemeHelper::withOpacity(c::kGreen, 0.1)},
         {c::kOrange, c::kOrange, ThemeHelper::withOpacity(c::kOrange, 0.1),
          ThemeHelper::withOpacity(c::kOrange, 0.1)}},
        55,
        [this](int line, int, double y) {
            return (line == 0 ? t::kUpload : t::kDownload) + QString::number(y, 'f', 2) + u' ' +
                   m_sampler.unit().text;
        },
        this);
    setChart(m_chart);
    show();
}

void NetworkUsageCard::sample(const CloudServer& server) {
    if (server.liveTxBytes && server.liveRxBytes && m_sampler.offer(*server.liveTxBytes, *server.liveRxBytes))
        show();
}

void NetworkUsageCard::show() {
    m_upload->setText(t::kUpload + m_sampler.uploadText());
    m_download->setText(t::kDownload + m_sampler.downloadText());
    const double top = m_sampler.maxValue();
    m_chart->setRange(top, top / 5, QStringLiteral("%.1f ") + m_sampler.unit().text);
    m_chart->setSamples({m_sampler.uploadPoints(), m_sampler.downloadPoints()});
}

} // namespace orvo
