#include "pages/friend/friend_grid_page.h"

#include "app/app_context.h"
#include "foundation/navigator.h"
#include "foundation/url_encoding.h"
#include "pages/friend/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/card_grid_view.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/friend/friend_card.h"
#include "widgets/friend/friend_list_skeleton.h"
#include "widgets/pull_to_refresh.h"
#include "widgets/responsive_grid_layout.h"
#include "widgets/toast_manager.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedLayout>

namespace orvo {

namespace t = friend_texts;

namespace {

constexpr int kSkeletonRows = 4;

CardGridLayout gridLayout() {
    CardGridLayout layout;
    layout.margins = QMargins(12, 6, 12, 6);
    layout.columnGap = 12;
    layout.rowGap = 8;
    layout.columns = &FriendGridPage::columnsFor;
    return layout;
}

} // namespace

// The page's friends as the grid paints them.
class FriendGridPage::Cards : public CardPainter {
public:
    explicit Cards(const FriendGridPage& page) : m_page(page) {}

    int cardCount() const override { return int(m_page.friends().size()); }
    int cardHeight(int, int width) const override { return cardHeightFor(width); }
    bool showsClickCursor() const override { return true; }
    void paintCard(QPainter& p, int index, const QRect& rect, const CardState& state) const override {
        FriendCard::paint(p, rect, data(index), state);
    }
    QList<CardButton> cardButtons(int index, const QRect& rect) const override {
        return FriendCard::buttons(rect, data(index));
    }

private:
    FriendCardData data(int index) const {
        const FriendInfo& info = m_page.friends()[index];
        FriendCardData d;
        d.name = info.nickname;
        d.subtitle = m_page.subtitleOf(index);
        d.avatar = info.headPortrait;
        d.online = m_page.statusDotOf(index);
        d.hoverColor = ThemeHelper::withOpacity(ThemeHelper::selectedColor(), 0.15);
        d.actions = {FriendCardActions::messageButton(), FriendCardActions::deleteButton()};
        return d;
    }

    const FriendGridPage& m_page;
};

int FriendGridPage::columnsFor(int width) {
    return ResponsiveGridLayout::columnsForLargestTile(width, 360, 12);
}

int FriendGridPage::skeletonColumnsFor(int width) {
    return qBound(1, width / 260, 3);
}

FriendGridPage::FriendGridPage(ApiService& api, Variant variant, QWidget* parent)
    : QWidget(parent), m_variant(std::move(variant)), m_api(std::make_shared<FriendRelationApi>(api)) {
    setObjectName(m_variant.name);
    PagedLoaderBase::Options options;
    options.pageSize = kPageSize;
    options.name = t::kFriendsFailed;
    const auto relations = m_api;
    const auto fetch = m_variant.fetch;
    m_loader = new PagedLoader<FriendInfo>(
        [relations, fetch](qint64 page, qint64 size) {
            PaginationParams paging;
            paging.currentPage = page;
            paging.pageSize = size;
            return fetch(*relations, paging);
        },
        options, PagedLoader<FriendInfo>::byIsNestedThenFullPages(kPageSize), this);
    m_cards = std::make_unique<Cards>(*this);

    m_stack = new QStackedLayout(this);
    m_skeleton = new FriendListSkeleton(1, kSkeletonRows, this);
    m_grid = new CardGridView(*m_cards, gridLayout(), this);
    m_state = new ListStateView(this);
    m_stack->addWidget(m_skeleton);
    m_stack->addWidget(m_grid);
    m_stack->addWidget(m_state);
    m_pull = new PullToRefresh(m_grid, 2.5);

    connect(m_loader, &PagedLoaderBase::changed, this, &FriendGridPage::refreshView);
    connect(m_pull, &PullToRefresh::refreshRequested, m_loader, &PagedLoaderBase::refresh);
    connect(m_grid, &CardGridView::buttonClicked, this, [this](int index, int button) {
        if (button == int(FriendCardAction::Kind::Message))
            openConversation(index);
        else
            askDeleteFriend(index);
    });
    m_state->setOnRetry([this] { m_loader->refresh(); });
    m_loader->watch(m_grid->verticalScrollBar());
    refreshView();
    m_loader->refresh();
}

FriendGridPage::~FriendGridPage() = default;

QString FriendGridPage::subtitleOf(int index) const {
    return m_variant.subtitle(friends()[index]);
}

std::optional<bool> FriendGridPage::statusDotOf(int index) const {
    return m_variant.statusDot(friends()[index]);
}

void FriendGridPage::refreshView() {
    const bool empty = friends().isEmpty();
    if (m_loader->isFirstLoading() && empty)
        m_shown = Shown::Skeleton;
    else if (!empty)
        m_shown = Shown::Grid;
    else if (m_loader->errorText())
        m_shown = Shown::Error;
    else
        m_shown = Shown::Empty;
    if (m_shown == Shown::Error)
        m_state->setState(loadFailedState(t::kRequestsFailed));
    else if (m_shown == Shown::Empty)
        m_state->setState(m_variant.empty);
    m_stack->setCurrentWidget(m_shown == Shown::Skeleton ? static_cast<QWidget*>(m_skeleton)
                              : m_shown == Shown::Grid   ? static_cast<QWidget*>(m_grid)
                                                         : static_cast<QWidget*>(m_state));
    m_pull->setRefreshing(m_loader->isFirstLoading() && !empty);
    m_grid->setLoadingMore(m_loader->isLoadingMore());
    m_grid->reload();
}

void FriendGridPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_skeleton->setColumns(skeletonColumnsFor(event->size().width()));
}

void FriendGridPage::openConversation(int index) {
    if (index < 0 || index >= friends().size())
        return;
    if (Navigator* navigator = AppContext::current().find<Navigator>())
        navigator->go(QStringLiteral("/friend/session-item/") + apiPathSegment(friends()[index].sessionId));
}

void FriendGridPage::askDeleteFriend(int index) {
    if (index < 0 || index >= friends().size())
        return;
    const FriendInfo info = friends()[index];
    ConfirmDialogOptions options;
    options.icon = QIcon(AccountIcons::resourcePath(AccountIcon::Delete));
    options.iconColor = ThemeHelper::errorColor();
    QPointer<FriendGridPage> self(this);
    const auto api = m_api;
    const QString userId = info.userId;
    const QString nickname = info.nickname;
    options.onConfirm = [self, api, userId, nickname] { return deleteFriend(self, api, userId, nickname); };
    showConfirmDialog(this, t::kDeleteTitle, t::kDeleteQuestion.arg(nickname), std::move(options));
}

QCoro::Task<> FriendGridPage::deleteFriend(QPointer<FriendGridPage> page,
                                           std::shared_ptr<FriendRelationApi> api, QString userId,
                                           QString nickname) {
    const SessionGuard<FriendGridPage> guard(page.data(), AppContext::current().session());
    co_await api->deleteFriend(userId);
    if (!guard)
        co_return;
    page->m_loader->removeIf([&userId](const FriendInfo& f) { return f.userId == userId; });
    ToastManager::showSuccess(t::kDeleted + nickname);
}

} // namespace orvo
