#include "widgets/cloud_server/ordering/purchase_cycle_section.h"

#include "api/cloud_server/cloud_server_cycle_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "services/api_service.h"
#include "widgets/cloud_server/loading/cycle_grid_skeleton.h"
#include "widgets/cloud_server/ordering/cycle_card.h"
#include "widgets/cloud_server/ordering/input_section.h"
#include "widgets/cloud_server/ordering/texts.h"
#include "widgets/cloud_server/ordering_error_view.h"
#include "widgets/thin_scroll_bar.h"

#include <QBoxLayout>
#include <QScrollArea>

namespace orvo {

namespace t = ordering_texts;

namespace {

constexpr int kGap = 12;
const QString kLoadAction = QStringLiteral("获取购买周期数据失败");

} // namespace

PurchaseCycleSection::PurchaseCycleSection(QWidget* parent)
    : QWidget(parent), m_api(std::make_unique<CloudServerCycleApi>(AppContext::current().get<ApiService>())) {
    setObjectName(QStringLiteral("PurchaseCycleSection"));
    m_column = makeInputSection(this, t::kCycleLabel);
    _buildContent();
}

PurchaseCycleSection::~PurchaseCycleSection() = default;

void PurchaseCycleSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_fetchStarted)
        _fetchCycles();
}

void PurchaseCycleSection::setSelectedCycleId(const QString& cycleId) {
    m_selected = cycleId;
    for (CycleCard* card : std::as_const(m_cards))
        card->setChosen(card->cycle().id == m_selected);
}

QCoro::Task<QList<ServerCycle>> PurchaseCycleSection::requestCycles() {
    QCoro::Task<QList<ServerCycle>> call = m_api->getCycleList();
    co_return co_await std::move(call);
}

void PurchaseCycleSection::_fetchCycles() {
    m_fetchStarted = true;
    fireAndForget(m_cycles.run(this, requestCycles(), kLoadAction, &PurchaseCycleSection::_buildContent),
                  kLoadAction);
}

void PurchaseCycleSection::_buildContent() {
    QWidget* view = nullptr;
    m_cards.clear();
    const bool answered = m_fetchStarted && !m_cycles.isLoading() && !m_cycles.hasFailed();
    if (m_cycles.isLoading()) {
        view = new CycleGridSkeleton(this);
    } else if (m_cycles.hasFailed()) {
        view = new OrderingErrorView(
            t::kCyclesLoadFailed + m_cycles.errorText(), [this] { _fetchCycles(); }, 8, 0, this);
    } else if (m_cycles.items().isEmpty()) {
        view = makeOrderingEmptyView(t::kNoCycles, 0, this);
    } else {
        view = buildCards();
    }
    if (m_content) {
        // Its "重试" may be the button being pressed right now.
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = view;
    m_column->addWidget(view);
    if (!answered)
        return;
    if (!m_cycles.items().isEmpty() && m_selected.isEmpty())
        emit cycleSelected(m_cycles.items().first().id);
    emit cyclesLoaded();
}

QWidget* PurchaseCycleSection::buildCards() {
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    useThinScrollBars(area);
    area->viewport()->setAutoFillBackground(false);
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(kGap);
    for (const ServerCycle& cycle : m_cycles.items()) {
        auto* card = new CycleCard(cycle, row);
        card->setChosen(cycle.id == m_selected);
        connect(card, &CycleCard::clicked, this, &PurchaseCycleSection::cycleSelected);
        line->addWidget(card);
        m_cards.append(card);
    }
    line->addStretch();
    area->setWidget(row);
    area->setFixedHeight(CycleCard::kSize.height() + 8);
    return area;
}

} // namespace orvo
