#include "widgets/cloud_server/charts/resource_chart_card.h"

#include "app/app_context.h"
#include "foundation/monotonic_clock.h"
#include "foundation/update_coalescer.h"
#include "models/cloud_server/cloud_server.h"
#include "providers/cloud_server_provider.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"

#include <QBoxLayout>

namespace orvo {

namespace {

CloudServerProvider* store() {
    return AppContext::hasCurrent() ? AppContext::current().find<CloudServerProvider>() : nullptr;
}

} // namespace

ResourceChartCard::ResourceChartCard(const QString& serverId, const QString& title,
                                     const MonotonicClock* clock, QWidget* parent)
    : CardBox(12, Edge::None, parent), m_serverId(serverId), m_clock(clock),
      m_updates(new UpdateCoalescer(this, [this] { rebuild(); })) {
    if (!m_clock && AppContext::hasCurrent())
        m_clock = AppContext::current().find<MonotonicClock>();
    if (!m_clock) {
        m_ownClock = std::make_unique<SteadyClock>();
        m_clock = m_ownClock.get();
    }
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(16, 16, 16, 12);
    m_column->setSpacing(12);
    m_titleRow = new QHBoxLayout;
    m_titleRow->setSpacing(0);
    m_titleRow->addWidget(new ThemedLabel(title, &ThemeHelper::textColor, 14, this, QFont::Bold));
    m_titleRow->addStretch(1);
    m_column->addLayout(m_titleRow);
    if (auto* s = store())
        connect(s, &CloudServerProvider::changed, m_updates, &UpdateCoalescer::request);
}

ResourceChartCard::~ResourceChartCard() = default;

void ResourceChartCard::setChart(QWidget* chart) {
    m_column->addWidget(chart);
}

void ResourceChartCard::rebuild() {
    if (!isVisible())
        return;
    auto* s = store();
    if (const std::shared_ptr<CloudServer> server = s ? s->getServerById(m_serverId) : nullptr)
        sample(*server);
}

} // namespace orvo
