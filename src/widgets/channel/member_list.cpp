#include "widgets/channel/member_list.h"

#include "foundation/async.h"
#include "foundation/diag.h"
#include "models/shared_texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "utils/paged_loader.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/channel/member_list_delegate.h"
#include "widgets/channel/member_list_model.h"
#include "widgets/channel/member_list_skeleton.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/anchored_popup.h"
#include "widgets/popup/popup_overlay_controller.h"
#include "widgets/popup/rect_tooltip.h"
#include "widgets/thin_scroll_bar.h"
#include "widgets/user/user_profile_card.h"

#include <QHelpEvent>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <memory>

namespace orvo {

namespace {

constexpr int kCardWidth = 280;
constexpr QPoint kCardOffset(-130, 75);

PaginationResult<ChannelUser> asPage(ChannelUserResponse response) {
    PaginationResult<ChannelUser> page;
    page.list = std::move(response.list);
    page.isNested = response.isNested;
    page.totalPages = response.totalPages;
    return page;
}

// A page of members, their repeated texts held once across the pages of one server.
QCoro::Task<PaginationResult<ChannelUser>> fetchMembers(QCoro::Task<ChannelUserResponse> request,
                                                        std::shared_ptr<SharedTexts> texts) {
    ChannelUserResponse response = co_await std::move(request);
    for (ChannelUser& member : response.list)
        member.shareTexts(*texts);
    co_return asPage(std::move(response));
}

} // namespace

MemberList::MemberList(QString channelId, QWidget* parent)
    : MemberList(ApiService::instance(), std::move(channelId), parent) {}

MemberList::MemberList(ApiService& api, QString channelId, QWidget* parent)
    : QWidget(parent), m_api(api), m_channelId(std::move(channelId)), m_users(api), m_roleApi(api),
      m_stack(new QStackedLayout(this)), m_skeleton(new MemberListSkeleton(this)),
      m_view(new QListView(this)), m_model(new MemberListModel(this)),
      m_delegate(new MemberListDelegate(*m_model, this)),
      m_popup(new AnchoredPopup(m_view->viewport(), this)),
      m_cardController(new PopupOverlayController(this)),
      m_tooltip(new RectTooltip(m_view->viewport(), CustomTooltipOptions{true, QPoint(0, 16)})) {
    setFixedWidth(kWidth);
    m_stack->setContentsMargins(1, 0, 0, 0); // the divider line on the left edge
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setMouseTracking(true);
    m_view->viewport()->setAttribute(Qt::WA_Hover);
    m_view->viewport()->setAutoFillBackground(false);
    m_view->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    useThinScrollBars(m_view);
    m_view->viewport()->installEventFilter(this);
    m_stack->addWidget(m_skeleton);
    m_stack->addWidget(m_view);
    followTheme(this, [this] { m_view->viewport()->update(); });

    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &MemberList::scrolled);
    connect(m_view->verticalScrollBar(), &QScrollBar::rangeChanged, this, &MemberList::scrolled);
    connect(m_view, &QListView::clicked, this, [this](const QModelIndex& index) { toggleCard(index.row()); });
    // Pictures arriving in the cache and the end spinner repaint the painted
    // rows.
    connect(&ImageLoader::instance(), &ImageLoader::loaded, m_view->viewport(),
            qOverload<>(&QWidget::update));
    auto* spin = new QTimer(this);
    spin->setInterval(33);
    connect(spin, &QTimer::timeout, this, [this] {
        if (hasMore() && !isInitialLoading())
            m_view->viewport()->update();
    });
    spin->start();

    m_cardController->setCallbacks(
        this, [this] { openCard(); }, [this] { m_popup->close(); });
    connect(m_popup, &AnchoredPopup::closed, this, [this] {
        m_cardRow = -1;
        m_cardController->markHidden();
    });
    connect(m_popup, &AnchoredPopup::outsideTapped, m_popup, &AnchoredPopup::close);
    restart();
}

MemberList::~MemberList() = default;

void MemberList::setChannelId(QString channelId) {
    if (channelId == m_channelId)
        return;
    m_channelId = std::move(channelId);
    m_popup->close();
    restart();
    if (m_started)
        fireAndForget(loadRolesAndUsers(m_generation.current()), QStringLiteral("member list"));
}

bool MemberList::isInitialLoading() const {
    return !m_loader->hasLoaded();
}

const QList<ChannelUser>& MemberList::users() const {
    return m_loader->items();
}

bool MemberList::hasMore() const {
    return m_loader->hasMore();
}

void MemberList::restart() {
    m_generation.next();
    m_roles.clear();
    // A fresh loader per server: answers still on their way for the previous one
    // go with it.
    const QString channelId = m_channelId;
    ChannelUserApi* users = &m_users;
    PagedLoaderBase::Options options;
    options.pageSize = ChannelUserApi::kMemberPageSize;
    options.name = QStringLiteral("member list");
    m_loader = std::make_unique<PagedLoader<ChannelUser>>(
        [users, channelId, texts = std::make_shared<SharedTexts>()](qint64 page, qint64) {
            return fetchMembers(users->getChannelUser(channelId, page), texts);
        },
        options,
        [](const PaginationResult<ChannelUser>& answer, qint64 page) { return page < answer.totalPages; });
    connect(m_loader.get(), &PagedLoaderBase::changed, this, &MemberList::rebuild);
    rebuild();
}

void MemberList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // After the first frame, so opening the page is not held up by the request.
    const std::uint64_t ticket = m_generation.current();
    QTimer::singleShot(
        0, this, [this, ticket] { fireAndForget(loadRolesAndUsers(ticket), QStringLiteral("member list")); });
}

QCoro::Task<> MemberList::loadRolesAndUsers(std::uint64_t ticket) {
    QPointer<MemberList> self(this);
    QList<ChannelRole> roles;
    try {
        QCoro::Task<QList<ChannelRole>> request = m_roleApi.getChannelRoles(m_channelId);
        roles = co_await std::move(request);
    } catch (const std::exception& e) {
        // The API client has shown its toast; the placeholder stays while nobody is
        // loaded.
        if (self && m_generation.isCurrent(ticket))
            diag(QStringLiteral("member list: roles of %1 failed: %2")
                     .arg(m_channelId, QString::fromUtf8(e.what())));
        co_return;
    }
    if (!self || !m_generation.isCurrent(ticket))
        co_return;
    m_roles = std::move(roles);
    m_loader->refresh();
}

void MemberList::rebuild() {
    QScrollBar* bar = m_view->verticalScrollBar();
    const int position = bar->value();
    m_model->setMembers(m_loader->items(), m_roles, m_loader->hasMore());
    bar->setValue(position);
    m_stack->setCurrentWidget(isInitialLoading() ? static_cast<QWidget*>(m_skeleton) : m_view);
    if (m_cardRow >= m_model->rowCount())
        m_popup->close();
}

void MemberList::scrolled() {
    const QScrollBar* bar = m_view->verticalScrollBar();
    if (isInitialLoading() || m_loader->isLoadingMore() || !m_loader->hasMore())
        return;
    if (bar->value() >= kLoadMoreAt * bar->maximum())
        m_loader->loadMore();
}

void MemberList::toggleCard(int row) {
    if (row < 0 || row >= m_model->rowCount() || m_model->row(row).kind != MemberListRow::Kind::Member)
        return;
    const bool sameRow = m_popup->isOpen() && m_cardRow == row;
    if (m_popup->isOpen())
        m_cardController->hideOverlay();
    if (sameRow)
        return;
    m_pendingRow = row;
    m_cardController->showOverlay();
}

void MemberList::openCard() {
    const int row = m_pendingRow;
    if (row < 0 || row >= m_model->rowCount())
        return;
    const ChannelUser& member = m_model->member(m_model->row(row));
    UserProfileCardOptions options;
    options.userId = member.user.id;
    options.channelId = m_channelId;
    options.showActions = true;
    options.showOnlineState = true;
    options.minHeight = 320;
    options.popupController = m_cardController;
    auto* card = new UserProfileCard(m_api, std::move(options));
    card->setFixedWidth(kCardWidth);
    const QRect rowRect = m_view->visualRect(m_model->index(row));
    AnchoredPopup::Placer placer = [rowRect](const QRect& anchor, const QSize& box, const QRect& bounds) {
        const QRect target = rowRect.translated(anchor.topLeft());
        QRect placed(QPoint(target.right() + 1 + kCardOffset.x(), target.top() + kCardOffset.y()), box);
        placed.moveRight(qMin(placed.right(), bounds.right()));
        placed.moveBottom(qMin(placed.bottom(), bounds.bottom()));
        placed.moveLeft(qMax(placed.left(), bounds.left()));
        placed.moveTop(qMax(placed.top(), bounds.top()));
        return placed;
    };
    AnchoredPopup::Options popupOptions;
    popupOptions.width = kCardWidth;
    if (m_popup->open(card, std::move(placer), popupOptions))
        m_cardRow = row;
    else
        m_cardController->markHidden();
}

bool MemberList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view->viewport())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ToolTip) {
        const QPoint at = static_cast<QHelpEvent*>(event)->pos();
        const QModelIndex index = m_view->indexAt(at);
        if (index.isValid() && m_model->row(index.row()).kind == MemberListRow::Kind::Member &&
            m_model->member(m_model->row(index.row())).isCreate) {
            const QRect star = MemberListDelegate::starRect(m_view->visualRect(index));
            if (star.contains(at)) {
                m_tooltip->showFor(star, channel_texts::kOwner);
                return true;
            }
        }
        m_tooltip->hide();
        return true;
    }
    if (event->type() == QEvent::Leave || event->type() == QEvent::MouseButtonPress)
        m_tooltip->hide();
    else if (event->type() == QEvent::MouseMove && m_tooltip->isShown() &&
             !m_tooltip->anchorRect().contains(static_cast<QMouseEvent*>(event)->pos()))
        m_tooltip->hide();
    return QWidget::eventFilter(watched, event);
}

void MemberList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(QRect(0, 0, 1, height()), ThemeHelper::dividerColor());
}

} // namespace orvo
