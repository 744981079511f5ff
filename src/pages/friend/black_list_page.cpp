#include "pages/friend/black_list_page.h"

#include "app/app_context.h"
#include "foundation/session.h"
#include "pages/friend/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/card_grid_view.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/friend/black_list_card.h"
#include "widgets/friend/list_state_view.h"
#include "widgets/friend/texts.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/responsive_grid_layout.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace orvo {

namespace t = friend_texts;

namespace {

constexpr int kSpinnerCellHeight = 64;

CardGridLayout gridLayout() {
    CardGridLayout layout;
    layout.margins = QMargins(12, 8, 12, 8);
    layout.columnGap = 12;
    layout.rowGap = 8;
    layout.columns = &BlackListPage::columnsFor;
    layout.spinnerHeight = kSpinnerCellHeight;
    return layout;
}

ListState emptyState() {
    ListState s;
    s.icon = AccountIcon::Block;
    s.iconColor = [] { return ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.4); };
    s.title = t::kBlacklistEmpty;
    s.subtitle = t::kBlacklistEmptyHint;
    return s;
}

} // namespace

class BlackListPage::Cards : public CardPainter {
public:
    explicit Cards(const BlackListPage& page) : m_page(page) {}

    int cardCount() const override { return int(m_page.entries().size()); }
    int cardHeight(int, int width) const override { return BlackListCard::heightFor(width); }
    void paintCard(QPainter& p, int index, const QRect& rect, const CardState& state) const override {
        BlackListCard::paint(p, rect, m_page.entries()[index], state);
    }
    QList<CardButton> cardButtons(int, const QRect& rect) const override {
        return BlackListCard::buttons(rect);
    }

private:
    const BlackListPage& m_page;
};

int BlackListPage::columnsFor(int width) {
    return ResponsiveGridLayout::columnsForLargestTile(width, 360, 12);
}

BlackListPage::BlackListPage(QWidget* parent) : BlackListPage(ApiService::instance(), parent) {}

BlackListPage::BlackListPage(ApiService& api, QWidget* parent)
    : QWidget(parent), m_api(std::make_shared<UserBlacklistApi>(api)) {
    setObjectName(QStringLiteral("BlackListPage"));
    PagedLoaderBase::Options options;
    options.pageSize = kPageSize;
    options.name = t::kBlacklistTitle;
    const auto blacklist = m_api;
    m_loader = new PagedLoader<UserBlacklist>(
        [blacklist](qint64 page, qint64 size) {
            PaginationParams paging;
            paging.currentPage = page;
            paging.pageSize = size;
            return blacklist->getBlacklist(paging);
        },
        options, PagedLoader<UserBlacklist>::byIsNested(), this);
    m_cards = std::make_unique<Cards>(*this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 16, 4);
    header->setSpacing(8);
    auto* title = new ThemedLabel(
        t::kBlacklistTitle, [] { return ThemeHelper::textColor(); }, 18, this, QFont::Bold);
    header->addWidget(title, 0, Qt::AlignBaseline);
    auto* note = new ThemedLabel(
        t::kBlacklistNote, [] { return ThemeHelper::secondaryTextColor(); }, 12, this);
    header->addWidget(note, 0, Qt::AlignBaseline);
    header->addStretch(1);
    column->addLayout(header);

    m_stack = new QStackedLayout;
    auto* spinnerBox = new QWidget(this);
    auto* spinnerLayout = new QVBoxLayout(spinnerBox);
    m_spinner = new Spinner(32, 3, spinnerBox);
    spinnerLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_grid = new CardGridView(*m_cards, gridLayout(), this);
    m_state = new ListStateView(this);
    m_stack->addWidget(spinnerBox);
    m_stack->addWidget(m_grid);
    m_stack->addWidget(m_state);
    column->addLayout(m_stack, 1);

    connect(m_loader, &PagedLoaderBase::changed, this, &BlackListPage::refreshView);
    connect(m_grid, &CardGridView::buttonClicked, this,
            [this](int index) { askUnblock(entries().value(index).id); });
    m_state->setOnRetry([this] { m_loader->refresh(); });
    m_loader->watch(m_grid->verticalScrollBar());
    refreshView();
    m_loader->refresh();
}

BlackListPage::~BlackListPage() = default;

void BlackListPage::refreshView() {
    const bool empty = entries().isEmpty();
    if (m_loader->isFirstLoading() && empty)
        m_shown = Shown::Spinner;
    else if (!empty)
        m_shown = Shown::Grid;
    else if (m_loader->errorText())
        m_shown = Shown::Error;
    else
        m_shown = Shown::Empty;
    if (m_shown == Shown::Error) {
        const QString error = m_loader->errorText()->isEmpty() ? t::kLoadFailed : *m_loader->errorText();
        ListState state = loadFailedState(error);
        state.icon = AccountIcon::Error;
        m_state->setState(state);
    } else if (m_shown == Shown::Empty) {
        m_state->setState(emptyState());
    }
    m_stack->setCurrentIndex(m_shown == Shown::Spinner ? 0 : m_shown == Shown::Grid ? 1 : 2);
    m_grid->setLoadingMore(m_loader->isLoadingMore());
    m_grid->reload();
}

void BlackListPage::askUnblock(const QString& entryId) {
    const auto it = std::find_if(entries().begin(), entries().end(),
                                 [&entryId](const UserBlacklist& e) { return e.id == entryId; });
    if (entryId.isEmpty() || it == entries().end())
        return;
    ConfirmDialogOptions options;
    options.icon = DialogIcon::questionIcon();
    QPointer<BlackListPage> self(this);
    const auto api = m_api;
    const QString id = entryId;
    options.onConfirm = [self, api, id] { return unblock(self, api, id); };
    showConfirmDialog(this, friend_widget_texts::kUnblock, t::kUnblockQuestion.arg(it->nickname),
                      std::move(options));
}

QCoro::Task<> BlackListPage::unblock(QPointer<BlackListPage> page, std::shared_ptr<UserBlacklistApi> api,
                                     QString entryId) {
    const SessionGuard<BlackListPage> guard(page.data(), AppContext::current().session());
    co_await api->removeFromBlacklist(entryId);
    if (!guard)
        co_return;
    page->m_loader->removeIf([&entryId](const UserBlacklist& e) { return e.id == entryId; });
    ToastManager::showSuccess(t::kUnblocked);
}

} // namespace orvo
