#include "pages/cloud_server/select_game_page.h"

#include "api/cloud_server/nests_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/navigator.h"
#include "foundation/router/route_match.h"
#include "pages/cloud_server/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/loading/game_card_skeleton.h"
#include "widgets/cloud_server/ordering/game_card_delegate.h"
#include "widgets/cloud_server/ordering/game_list_model.h"
#include "widgets/cloud_server/ordering_error_view.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/icon_glyph.h"
#include "widgets/form/line_edit_colors.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/game_icons.h"
#include "widgets/responsive_grid_layout.h"
#include "widgets/scroll_column.h"
#include "widgets/thin_scroll_bar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyle>
#include <QTimer>

namespace orvo {

namespace t = cloud_server_page_texts;

namespace {

constexpr int kMinCell = 150;
constexpr int kColumnGap = 15;
constexpr int kRowGap = 20;
constexpr qreal kCellRatio = 230.0 / 150.0;
constexpr int kSkeletons = 12;
const QString kLoadAction = QStringLiteral("获取游戏列表失败");

// A box in the card colour with rounded corners and no border.
class SearchBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::cardColor());
        p.drawRoundedRect(QRectF(rect()), 4, 4);
    }
};

} // namespace

SelectGamePage::SelectGamePage(std::function<void()> onBack, QWidget* parent)
    : QWidget(parent), m_onBack(std::move(onBack)),
      m_api(std::make_unique<NestsApi>(AppContext::current().get<ApiService>())) {
    setObjectName(QStringLiteral("SelectGamePage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(this);
    header->setFixedHeight(50);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 0, 16, 0);
    headerRow->setSpacing(12);
    auto* back = new IconGlyph(cloudServerIcon(QStringLiteral("arrow_back")), 24, &ThemeHelper::textColor,
                               header, [this] {
                                   if (m_onBack)
                                       m_onBack();
                               });
    back->setObjectName(QStringLiteral("backButton"));
    headerRow->addWidget(back);
    headerRow->addWidget(new ThemedLabel(
        t::kSelectGameTitle, [] { return ThemeHelper::textColor(); }, 18, header, QFont::Bold));
    headerRow->addStretch();
    column->addWidget(header);
    auto* divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    followTheme(divider, [divider] {
        QPalette pal = divider->palette();
        pal.setColor(QPalette::Window, ThemeHelper::dividerColor());
        divider->setPalette(pal);
    });
    QPalette dividerPalette = divider->palette();
    dividerPalette.setColor(QPalette::Window, ThemeHelper::dividerColor());
    divider->setPalette(dividerPalette);
    column->addWidget(divider);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(16);
    column->addLayout(body, 1);

    auto* search = new SearchBox(this);
    search->setFixedHeight(44);
    auto* searchRow = new QHBoxLayout(search);
    searchRow->setContentsMargins(12, 0, 12, 0);
    searchRow->setSpacing(8);
    searchRow->addWidget(
        new IconGlyph(gameIcon(QStringLiteral("search")), 20, &ThemeHelper::secondaryTextColor, search));
    m_search = new QLineEdit(search);
    m_search->setFrame(false);
    m_search->setPlaceholderText(t::kSearchGameHint);
    m_search->setStyleSheet(QStringLiteral("background: transparent;"));
    applyLineEditColors(m_search);
    followTheme(m_search, [this] { applyLineEditColors(m_search); });
    searchRow->addWidget(m_search);
    body->addWidget(search);

    m_stack = new QStackedLayout;
    body->addLayout(m_stack, 1);

    // The placeholders: twelve cards in the grid's columns.
    const ScrollColumn skeleton = makeScrollColumn(this);
    auto* cells = new QWidget(skeleton.content);
    auto* grid = new ResponsiveGridLayout(ResponsiveGridLayout::Mode::SmallestTile, kMinCell, cells);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalGap(kColumnGap);
    grid->setVerticalGap(kRowGap);
    grid->setAspectRatio(150.0 / 190.0);
    for (int i = 0; i < kSkeletons; ++i)
        grid->addWidget(new GameCardSkeleton(QSize(150, 190), cells));
    skeleton.column->addWidget(cells);
    skeleton.column->addStretch();
    m_skeleton = skeleton.area;
    m_stack->addWidget(m_skeleton);

    m_errorBox = new QWidget(this);
    auto* errorColumn = new QVBoxLayout(m_errorBox);
    errorColumn->addStretch();
    errorColumn->addStretch();
    m_stack->addWidget(m_errorBox);

    m_empty = new ThemedLabel(
        QString(), [] { return ThemeHelper::secondaryTextColor(); }, 14, this);
    m_empty->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_empty);

    m_model = new GameListModel(this);
    m_filter = new GameFilterModel(this);
    m_filter->setSourceModel(m_model);
    m_view = new QListView(this);
    m_view->setViewMode(QListView::IconMode);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setMovement(QListView::Static);
    m_view->setUniformItemSizes(true);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->verticalScrollBar()->setSingleStep(24);
    m_view->verticalScrollBar()->setStyleSheet(
        thinScrollBarStyle(Qt::Vertical, 6, ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.3)));
    m_view->viewport()->setAutoFillBackground(false);
    m_view->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_view->setMouseTracking(true);
    m_view->setModel(m_filter);
    m_delegate = new GameCardDelegate(m_view, m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->viewport()->installEventFilter(this);
    m_stack->addWidget(m_view);
    connect(m_view, &QListView::clicked, this, [this](const QModelIndex& index) {
        const int row = index.data(GameListModel::GameRole).toInt();
        if (row >= 0 && row < m_model->games().size())
            _navigateToPackagePage(m_model->games()[row].id, m_model->games()[row].description);
    });
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_delegate->setHovered({});
        m_filter->setSearchText(text);
        _buildGameList();
    });
    _buildGameList();
}

SelectGamePage::~SelectGamePage() = default;

void SelectGamePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_fetchStarted)
        _fetchGames();
}

QCoro::Task<QList<Game>> SelectGamePage::requestGames() {
    QCoro::Task<QList<Game>> call = m_api->getGames();
    co_return co_await std::move(call);
}

void SelectGamePage::_fetchGames() {
    m_fetchStarted = true;
    fireAndForget(m_games.run(this, requestGames(), kLoadAction, &SelectGamePage::_buildGameList),
                  kLoadAction);
}

void SelectGamePage::_buildGameList() {
    if (m_games.isLoading()) {
        m_stack->setCurrentWidget(m_skeleton);
        return;
    }
    if (m_games.hasFailed()) {
        if (m_error) {
            m_error->hide();
            m_error->deleteLater(); // its "重试" may be the button being pressed
        }
        m_error = new OrderingErrorView(
            t::kGamesLoadFailed + m_games.errorText(), [this] { _fetchGames(); }, 16, 0, m_errorBox);
        static_cast<QVBoxLayout*>(m_errorBox->layout())->insertWidget(1, m_error);
        m_stack->setCurrentWidget(m_errorBox);
        return;
    }
    if (m_model->games() != m_games.items())
        m_model->setGames(m_games.items());
    if (m_filter->rowCount() == 0) {
        m_empty->setText(m_filter->searchText().isEmpty() ? t::kNoGames : t::kNoMatchingGame);
        m_stack->setCurrentWidget(m_empty);
        return;
    }
    m_stack->setCurrentWidget(m_view);
    placeCells();
    // Once the view has its final size in the page.
    QTimer::singleShot(0, this, &SelectGamePage::placeCells);
}

QWidget* SelectGamePage::contentView() const {
    return m_stack->currentWidget();
}

QString SelectGamePage::emptyText() const {
    return m_stack->currentWidget() == m_empty ? m_empty->text() : QString();
}

void SelectGamePage::placeCells() {
    // The view wraps its rows within the room left beside a bar that may appear.
    const int extent =
        m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view->verticalScrollBar());
    const int width = m_view->maximumViewportSize().width() - extent;
    if (width <= 0)
        return;
    const int columns =
        ResponsiveGridLayout::columnsForSmallestTile(width + kColumnGap, kMinCell, kColumnGap);
    // Each column's share of the row (the view wraps a row that would reach its last pixel); the
    // gap between two cards is split on their sides.
    const int share = (width - 1) / columns;
    const int cardWidth = share - kColumnGap;
    const QSize card(cardWidth, qRound(cardWidth * kCellRatio));
    if (card == m_delegate->cardSize() && m_view->gridSize().width() == share)
        return;
    m_delegate->setCardSize(card);
    m_view->setGridSize(QSize(share, card.height() + kRowGap));
}

bool SelectGamePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view->viewport()) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
            placeCells();
            break;
        case QEvent::MouseMove: {
            const QModelIndex index = m_view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            m_delegate->setHovered(index);
            m_view->viewport()->setCursor(index.isValid() ? Qt::PointingHandCursor : Qt::ArrowCursor);
            break;
        }
        case QEvent::Leave:
            m_delegate->setHovered({});
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SelectGamePage::_navigateToPackagePage(qint64 gameId, const QString& description) {
    auto* navigator = AppContext::current().find<Navigator>();
    if (!navigator || !navigator->hasScreen())
        return;
    navigator->go(QStringLiteral("/cloud-server/select-package/%1/").arg(gameId) +
                  encodePathSegment(description));
}

} // namespace orvo
