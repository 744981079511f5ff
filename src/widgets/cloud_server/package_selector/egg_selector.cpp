#include "widgets/cloud_server/package_selector/egg_selector.h"

#include "api/cloud_server/eggs_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "services/api_service.h"
#include "widgets/cloud_server/loading/egg_grid_skeleton.h"
#include "widgets/cloud_server/ordering_error_view.h"
#include "widgets/cloud_server/package_selector/egg_card.h"
#include "widgets/cloud_server/package_selector/texts.h"
#include "widgets/flow_layout.h"

#include <QBoxLayout>
#include <QPointer>
#include <QTimer>

namespace orvo {

namespace t = package_selector_texts;

namespace {

constexpr int kGap = 12;
// The placeholder grid: three cards of the card's size, 12 apart in a row and 16 between rows.
constexpr int kSkeletonCards = 3;
constexpr int kSkeletonLineGap = 16;
const QString kLoadAction = QStringLiteral("获取部署包数据失败");

} // namespace

EggSelector::EggSelector(const QString& gameId, const QString& eggId, QWidget* parent)
    : QWidget(parent), m_api(std::make_unique<EggsApi>(AppContext::current().get<ApiService>())),
      m_gameId(gameId), m_eggId(eggId) {
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    _fetchEggs();
}

EggSelector::~EggSelector() = default;

void EggSelector::setGameId(const QString& gameId) {
    if (gameId == m_gameId)
        return;
    m_gameId = gameId;
    _fetchEggs();
}

void EggSelector::setEggId(const QString& eggId) {
    m_eggId = eggId;
    for (EggCard* card : std::as_const(m_cards))
        card->setChosen(card->egg().idText() == m_eggId);
}

QCoro::Task<QList<Egg>> EggSelector::requestEggs(QString gameId) {
    if (gameId.isEmpty())
        co_return QList<Egg>{};
    // An unusable id fails here, before any request, and shows as the load's error.
    QCoro::Task<QList<Egg>> call = m_api->getEggs(gameId);
    co_return co_await std::move(call);
}

void EggSelector::_fetchEggs() {
    ++m_loads;
    fireAndForget(m_eggs.run(this, requestEggs(m_gameId), kLoadAction, &EggSelector::_buildContent),
                  kLoadAction);
}

void EggSelector::_buildContent() {
    QWidget* view = nullptr;
    m_cards.clear();
    if (m_eggs.isLoading()) {
        view = new EggGridSkeleton(kSkeletonCards, EggCard::kSize, kGap, kSkeletonLineGap, this);
    } else if (m_eggs.hasFailed()) {
        view = new OrderingErrorView(
            t::kEggsLoadFailed + m_eggs.errorText(), [this] { _fetchEggs(); }, 10, 20, this);
    } else if (m_eggs.items().isEmpty()) {
        view = makeOrderingEmptyView(t::kNoEggs, 20, this);
    } else {
        view = buildCards();
        pickFirst();
    }
    if (m_content) {
        // Its "重试" may be the button being pressed right now.
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = view;
    m_column->addWidget(view);
}

QWidget* EggSelector::buildCards() {
    auto* grid = new QWidget(this);
    auto* flow = new FlowLayout(grid, kGap, kGap);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const Egg& egg : m_eggs.items()) {
        auto* card = new EggCard(egg, grid);
        card->setChosen(egg.idText() == m_eggId);
        connect(card, &EggCard::clicked, this, &EggSelector::eggSelected);
        flow->addWidget(card);
        m_cards.append(card);
    }
    return grid;
}

void EggSelector::pickFirst() {
    if (!m_eggId.isEmpty())
        return;
    const quint64 load = m_loads;
    const QString first = m_eggs.items().first().idText();
    // Reported after the current update, and only when no newer load began and the page still
    // holds no package of this kind by then.
    QTimer::singleShot(0, this, [this, load, first] {
        if (load == m_loads && m_eggId.isEmpty())
            emit eggSelected(first);
    });
}

} // namespace orvo
