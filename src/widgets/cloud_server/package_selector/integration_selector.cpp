#include "widgets/cloud_server/package_selector/integration_selector.h"

#include "api/cloud_server/cloud_server_integration_api.h"
#include "app/app_context.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/ordering_error_view.h"
#include "widgets/cloud_server/package_selector/integration_card.h"
#include "widgets/cloud_server/package_selector/integration_grid_skeleton.h"
#include "widgets/cloud_server/package_selector/texts.h"
#include "widgets/form/app_button.h"
#include "widgets/form/line_edit_colors.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/responsive_grid_layout.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace orvo {

namespace t = package_selector_texts;

namespace {

constexpr int kTile = 250;
constexpr int kGap = 12;
constexpr int kSearchHeight = 40;
constexpr int kSection = 16;

// The search box: the card colour with rounded corners, a search icon and the field.
class SearchBox : public QWidget {
public:
    SearchBox(QLineEdit* field, QWidget* parent)
        : QWidget(parent), m_icon(cloudServerIcon(QStringLiteral("search"))) {
        setFixedHeight(kSearchHeight);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12 + 20 + 8, 0, 12, 0);
        field->setParent(this);
        field->setFrame(false);
        field->setStyleSheet(QStringLiteral("background: transparent;"));
        row->addWidget(field);
        followTheme(this, [field] { applyLineEditColors(field); });
        applyLineEditColors(field);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::cardColor());
        p.drawRoundedRect(QRectF(rect()), 4, 4);
        m_icon.paint(p, QRectF(12, (height() - 20) / 2.0, 20, 20), ThemeHelper::secondaryTextColor());
    }

private:
    TintedIcon m_icon;
};

PagedLoaderBase::Options loaderOptions() {
    PagedLoaderBase::Options options;
    options.pageSize = IntegrationSelector::kPageSize;
    options.name = QStringLiteral("获取整合包数据失败");
    return options;
}

} // namespace

IntegrationSelector::IntegrationSelector(const QString& gameId, const QString& integrationId, QWidget* parent)
    : QWidget(parent),
      m_api(std::make_unique<CloudServerIntegrationApi>(AppContext::current().get<ApiService>())),
      m_gameId(gameId), m_integrationId(integrationId) {
    m_loader = new PagedLoader<Integration>(
        [this](qint64 page, qint64 size) {
            return m_api->getIntegration(page, size, m_gameId, false, m_loader->keyword());
        },
        loaderOptions(),
        [this](const PaginationResult<Integration>& answer, qint64 page) {
            m_hasResult = true;
            m_totalPages = answer.totalPages;
            m_answeredPage = page;
            return page < answer.totalPages;
        },
        this);
    connect(m_loader, &PagedLoaderBase::changed, this, &IntegrationSelector::onChanged);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_search = new QLineEdit;
    m_search->setPlaceholderText(t::kSearchHint);
    column->addWidget(new SearchBox(m_search, this));
    column->addSpacing(kSection);
    connect(m_search, &QLineEdit::textChanged, m_loader, &PagedLoaderBase::setKeyword);

    m_grid = new QWidget(this);
    m_gridLayout = new ResponsiveGridLayout(ResponsiveGridLayout::Mode::LargestTile, kTile, m_grid);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->setHorizontalGap(kGap);
    m_gridLayout->setVerticalGap(kGap);
    m_gridLayout->setAspectRatio(1.0);
    column->addWidget(m_grid);
    m_placeholderBox = new QWidget(this);
    auto* box = new QVBoxLayout(m_placeholderBox);
    box->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_placeholderBox);
    column->addSpacing(kSection);
    m_loadMore = AppButton::loadMore(
        t::kLoadMore, false, [this] { _loadMoreIntegrations(); }, this);
    column->addWidget(m_loadMore, 0, Qt::AlignHCenter);

    m_loader->reload();
}

IntegrationSelector::~IntegrationSelector() = default;

void IntegrationSelector::setGameId(const QString& gameId) {
    if (gameId == m_gameId)
        return;
    m_gameId = gameId;
    m_loader->reload();
}

void IntegrationSelector::setIntegrationId(const QString& integrationId) {
    m_integrationId = integrationId;
    for (IntegrationCard* card : std::as_const(m_cards))
        card->setChosen(card->integration().id == m_integrationId);
}

void IntegrationSelector::setSearchDelay(std::chrono::milliseconds delay) {
    m_loader->setSearchDelay(delay);
}

QWidget* IntegrationSelector::contentView() const {
    return m_cards.isEmpty() ? m_placeholder : m_grid;
}

QString IntegrationSelector::loadMoreText() const {
    if (!m_hasResult)
        return t::kLoadMore;
    const QString pattern = m_loader->page() < m_totalPages ? t::kLoadMorePages : t::kAllLoaded;
    return pattern.arg(m_loader->page()).arg(m_totalPages);
}

void IntegrationSelector::_loadMoreIntegrations() {
    if (m_hasResult && m_loader->page() < m_totalPages)
        m_loader->loadMore();
}

void IntegrationSelector::retry() {
    m_loader->reload();
}

void IntegrationSelector::onChanged() {
    if (m_answeredPage > 0) {
        const qint64 page = m_answeredPage;
        m_answeredPage = 0;
        applyAnswer(page);
    }
    showView();
}

void IntegrationSelector::applyAnswer(qint64 page) {
    const QList<Integration>& items = m_loader->items();
    if (page == 1) {
        // A new first page replaces every card.
        for (IntegrationCard* card : std::as_const(m_cards))
            delete card;
        m_cards.clear();
    }
    // A further page only adds its own cards; the ones shown keep their place and state.
    for (qsizetype i = m_cards.size(); i < items.size(); ++i) {
        auto* card = new IntegrationCard(items[i], m_grid);
        card->setChosen(items[i].id == m_integrationId);
        connect(card, &IntegrationCard::clicked, this, &IntegrationSelector::integrationSelected);
        m_gridLayout->addWidget(card);
        m_cards.append(card);
    }
    ++m_answers;
    if (!items.isEmpty())
        pickFirst();
}

void IntegrationSelector::showView() {
    m_loadMore->setText(loadMoreText());
    m_loadMore->setLoading(m_loader->isLoadingMore());
    m_loadMore->setEnabled(m_hasResult && m_loader->page() < m_totalPages);
    m_grid->setVisible(!m_cards.isEmpty());
    QWidget* view = nullptr;
    if (!m_cards.isEmpty()) {
        dropPlaceholder();
    } else if (m_loader->isFirstLoading() || (!m_hasResult && !m_loader->errorText())) {
        if (!qobject_cast<IntegrationGridSkeleton*>(m_placeholder))
            view = new IntegrationGridSkeleton(m_placeholderBox);
    } else if (const std::optional<QString>& error = m_loader->errorText()) {
        const QString text = t::kIntegrationsLoadFailed + *error;
        auto* shown = qobject_cast<OrderingErrorView*>(m_placeholder);
        if (!shown || shown->text() != text.left(500))
            view = new OrderingErrorView(
                text, [this] { retry(); }, 10, 20, m_placeholderBox);
    } else if (!m_placeholder || m_placeholder->objectName() != QLatin1String("noIntegrations")) {
        view = makeOrderingEmptyView(t::kNoIntegrations, 20, m_placeholderBox);
        view->setObjectName(QStringLiteral("noIntegrations"));
    }
    if (view) {
        dropPlaceholder();
        m_placeholder = view;
        m_placeholderBox->layout()->addWidget(view);
    }
    m_placeholderBox->setVisible(m_cards.isEmpty());
}

void IntegrationSelector::dropPlaceholder() {
    if (!m_placeholder)
        return;
    // Its "重试" may be the button being pressed right now.
    m_placeholder->hide();
    m_placeholder->deleteLater();
    m_placeholder = nullptr;
}

void IntegrationSelector::pickFirst() {
    if (!m_integrationId.isEmpty())
        return;
    const quint64 answer = m_answers;
    const QString first = m_loader->items().first().id;
    // Reported after the current update, only from the newest answer and only while the page
    // still holds no package of this kind.
    QTimer::singleShot(0, this, [this, answer, first] {
        if (answer == m_answers && m_integrationId.isEmpty() && !m_loader->isFirstLoading())
            emit integrationSelected(first);
    });
}

} // namespace orvo
