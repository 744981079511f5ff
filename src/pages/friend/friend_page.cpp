#include "pages/friend/friend_page.h"

#include "api/friend/friend_ask_api.h"
#include "api/friend/friend_session_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "foundation/url_encoding.h"
#include "pages/friend/texts.h"
#include "providers/unread_provider.h"
#include "repositories/friend_session_repository.h"
#include "routes/auth_guard.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/friend/message_item.h"
#include "widgets/friend/multi_select_friend_dialog.h"
#include "widgets/friend/rename_group_dialog.h"
#include "widgets/friend/search_field.h"
#include "widgets/friend/skeleton_screen.h"
#include "widgets/popup/custom_context_menu.h"
#include "widgets/user/account_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

namespace t = friend_texts;

namespace {

QString sessionLocation(const QString& id) {
    return QStringLiteral("/friend/session-item/") + apiPathSegment(id);
}

void go(const QString& location, const QVariant& extra = {}) {
    if (Navigator* navigator = AppContext::current().find<Navigator>())
        navigator->go(location, extra);
}

// A push body's conversation id: any value, as text; none when the key is missing.
std::optional<QString> idIn(const Json& body, const char* key) {
    if (!body.is_object() || !body.contains(key))
        return std::nullopt;
    return idTextOf(body.at(key));
}

// The "好友" entry: people icon and "好友", bold while selected; the selected colour when
// selected, the hover colour while hovered.
class FriendsEntry : public QWidget {
public:
    FriendsEntry(const FriendPage& page, QWidget* parent) : QWidget(parent), m_page(page) {
        setFixedHeight(44);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool selected = m_page.isFriendsEntrySelected();
        const QRectF box = QRectF(rect()).adjusted(6, 2, -6, -2);
        if (selected || underMouse()) {
            p.setPen(Qt::NoPen);
            p.setBrush(selected ? ThemeHelper::selectedColor() : ThemeHelper::hoverColor());
            p.drawRoundedRect(box, 6, 6);
        }
        AccountIcons::paint(p, QRectF(box.left() + 14, box.center().y() - 11, 22, 22), AccountIcon::Group,
                            ThemeHelper::iconColor());
        QFont f = font();
        f.setPixelSize(14);
        f.setBold(selected);
        p.setFont(f);
        p.setPen(ThemeHelper::textColor());
        p.drawText(box.adjusted(48, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, t::kFriendsEntry);
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave)
            update();
        return QWidget::event(e);
    }

private:
    const FriendPage& m_page;
};

} // namespace

FriendPage::FriendPage(QWidget* child, QWidget* parent)
    : QWidget(parent), m_api(ApiService::instance()), m_unread(AppContext::current().get<UnreadProvider>()) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* column = new QWidget(this);
    column->setFixedWidth(kColumnWidth);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 10, 0, 0);
    columnLayout->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(10, 0, 10, 0);
    top->setSpacing(8);
    m_search = new SearchField(t::kSearchSessions, column);
    m_search->setFixedHeight(36);
    auto* add = new QToolButton(column);
    add->setFixedSize(36, 36);
    add->setIcon(
        QIcon(AccountIcons::pixmap(AccountIcon::Plus, 20, ThemeHelper::iconColor(), devicePixelRatioF())));
    add->setAutoRaise(true);
    add->setCursor(Qt::PointingHandCursor);
    m_addButton = add;
    top->addWidget(m_search, 1);
    top->addWidget(add);
    columnLayout->addLayout(top);
    m_friendsEntry = new FriendsEntry(*this, column);
    m_friendsEntry->installEventFilter(this);
    columnLayout->addWidget(m_friendsEntry);

    m_stack = new QStackedWidget(column);
    m_skeleton = new SkeletonScreen(m_stack);
    m_list = new QListView(m_stack);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setAttribute(Qt::WA_Hover);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setUniformItemSizes(true);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->viewport()->setCursor(Qt::PointingHandCursor);
    m_list->viewport()->installEventFilter(this);
    m_model = new SessionListModel(m_list);
    m_list->setModel(m_model);
    m_delegate = new MessageItem(*m_model, m_unread, m_list);
    m_list->setItemDelegate(m_delegate);
    auto* noMatch = new ThemedLabel(t::kNoSessionMatch, &ThemeHelper::secondaryTextColor, 13, m_stack);
    noMatch->setObjectName(QStringLiteral("noSessionMatch"));
    noMatch->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    noMatch->setContentsMargins(10, 24, 10, 0);
    m_noMatch = noMatch;
    m_stack->addWidget(m_skeleton);
    m_stack->addWidget(m_list);
    m_stack->addWidget(m_noMatch);
    columnLayout->addWidget(m_stack, 1);
    layout->addWidget(column);

    auto* divider = new QWidget(this);
    divider->setFixedWidth(1);
    divider->setAutoFillBackground(true);
    QPalette palette = divider->palette();
    palette.setColor(QPalette::Window, ThemeHelper::dividerColor());
    divider->setPalette(palette);
    layout->addWidget(divider);
    if (child)
        layout->addWidget(child, 1);

    connect(m_delegate, &MessageItem::tapped, this,
            [this](const QString& id) { fireAndForget(openSession(id), t::kOpenSessionFailed); });
    connect(m_delegate, &MessageItem::closeRequested, this,
            [this](const QString& id) { fireAndForget(closeSession(id), t::kCloseSessionFailed); });
    connect(add, &QToolButton::clicked, this, &FriendPage::showAddMenu);
    connect(m_search, &SearchField::textChanged, this, &FriendPage::applyFilter);
    connect(&m_unread, &UnreadProvider::changed, m_list->viewport(), qOverload<>(&QWidget::update));
    connect(&ImageLoader::instance(), &ImageLoader::loaded, m_list->viewport(),
            qOverload<>(&QWidget::update));

    fireAndForget(loadSessions(), t::kLoadSessionsFailed);
    fireAndForget(loadFriendRequestCount(), t::kFriendRequestCountFailed);
    listen();
}

FriendPage::~FriendPage() = default;

const QList<FriendSession>& FriendPage::sessions() const {
    return m_model->sessions();
}

void FriendPage::setSelectedSessionId(const QString& id) {
    if (id == m_selectedId)
        return;
    m_selectedId = id;
    m_delegate->setSelectedId(id);
    m_list->viewport()->update();
    m_friendsEntry->update();
}

void FriendPage::listen() {
    WebSocketService& push = WebSocketService::instance();
    QPointer<FriendPage> self(this);
    m_listeners.push_back(push.listen(QStringLiteral("chat_create_session"), [self](const Json& body) {
        diag(QStringLiteral("处理WebSocket会话创建消息: ") +
             dumpJsonText(withTextLengths(body, {"lastMessage", "content", "contentParse"})));
        if (const auto id = idIn(body, "id"); self && id)
            fireAndForget(self->refreshSession(*id), t::kRefreshSessionFailed);
    }));
    m_listeners.push_back(push.listen(QStringLiteral("chat_update_session"), [self](const Json& body) {
        if (const auto id = idIn(body, "sessionId"); self && id)
            fireAndForget(self->refreshSession(*id), t::kRefreshSessionFailed);
    }));
    m_listeners.push_back(push.listen(QStringLiteral("chat_delete_session"), [self](const Json& body) {
        if (const auto id = idIn(body, "sessionId"); self && id)
            fireAndForget(self->deleteSession(*id), t::kDeleteSessionFailed);
    }));
}

QCoro::Task<> FriendPage::loadSessions() {
    QPointer<FriendPage> self(this);
    m_loading = true;
    m_stack->setCurrentWidget(m_skeleton);
    FriendSessionRepository& cache = FriendSessionRepository::instance();
    QCoro::Task<QList<FriendSession>> reading = cache.getAllSessions();
    QList<FriendSession> cached = co_await std::move(reading);
    if (!self)
        co_return;
    m_loading = false;
    m_model->setSessions(std::move(cached));
    applyFilter();
    try {
        FriendSessionApi api(m_api, cache);
        QCoro::Task<QList<FriendSession>> fetching = api.getSessionList();
        QList<FriendSession> fresh = co_await std::move(fetching);
        if (!self)
            co_return;
        QHash<QString, int> counts;
        for (const FriendSession& s : fresh)
            if (s.unreadCount >= 1)
                counts.insert(s.id, int(s.unreadCount));
        m_model->setSessions(std::move(fresh));
        applyFilter();
        m_unread.batchUpdateUnread(counts);
    } catch (const std::exception&) {
        // The rows already shown stay; the API client has shown the failure.
    }
}

QCoro::Task<> FriendPage::loadFriendRequestCount() {
    QPointer<FriendPage> self(this);
    try {
        FriendAskApi asks(m_api);
        QCoro::Task<int> counting = asks.getUnreadCount();
        const int count = co_await std::move(counting);
        if (self)
            m_unread.setFriendRequestUnread(count);
    } catch (const std::exception& e) {
        diag(t::kFriendRequestCountFailed + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> FriendPage::refreshSession(QString id) {
    QPointer<FriendPage> self(this);
    FriendSessionApi api(m_api);
    QCoro::Task<std::optional<FriendSession>> fetching = api.getSessionItem(id);
    const std::optional<FriendSession> session = co_await std::move(fetching);
    if (self && session) {
        m_model->replaceOrPrepend(*session);
        applyFilter();
    }
}

QCoro::Task<> FriendPage::deleteSession(QString id) {
    QPointer<FriendPage> self(this);
    QCoro::Task<> deleting = FriendSessionRepository::instance().deleteSession(id);
    co_await std::move(deleting);
    if (self)
        m_model->remove(id);
}

QCoro::Task<> FriendPage::openSession(QString id) {
    QPointer<FriendPage> self(this);
    const int at = m_model->indexOf(id);
    if (at < 0)
        co_return;
    const FriendSession session = m_model->sessions().at(at);
    if (m_unread.getSessionUnread(id) > 0) {
        try {
            FriendSessionApi api(m_api);
            QCoro::Task<> marking = api.markRead(id);
            co_await std::move(marking);
        } catch (const std::exception&) {
            // Stays where it is; the API client has shown the failure.
            co_return;
        }
        if (!self)
            co_return;
        m_unread.clearSessionUnread(id);
    }
    go(sessionLocation(id), QVariant::fromValue(session));
}

QCoro::Task<> FriendPage::closeSession(QString id) {
    m_model->remove(id);
    FriendSessionApi api(m_api);
    QCoro::Task<> closing = api.closeSession(id);
    co_await std::move(closing);
}

QCoro::Task<> FriendPage::exitGroup(QString id) {
    QPointer<FriendPage> self(this);
    FriendSessionApi api(m_api);
    QCoro::Task<> leaving = api.exitGroup(id);
    co_await std::move(leaving);
    if (!self)
        co_return;
    m_model->remove(id);
    go(QString::fromLatin1(kHomeLocation));
}

QCoro::Task<> FriendPage::createGroup(QStringList userIds) {
    if (userIds.isEmpty())
        co_return;
    QPointer<FriendPage> self(this);
    FriendSessionApi api(m_api);
    QCoro::Task<std::optional<FriendSession>> creating = api.createGroupSession(userIds);
    const std::optional<FriendSession> session = co_await std::move(creating);
    if (!self || !session)
        co_return;
    m_model->prependIfMissing(*session);
    applyFilter();
    setSelectedSessionId(session->id);
    go(sessionLocation(session->id), QVariant::fromValue(*session));
}

void FriendPage::showAddMenu() {
    QPointer<FriendPage> self(this);
    ContextMenuOptions options;
    options.width = 150;
    auto build = [self](ContextMenuPanel& menu) {
        menu.addItem(
            t::kAddFriend, [] { go(QStringLiteral("/friend/friend-info/add")); },
            QIcon(AccountIcons::resourcePath(AccountIcon::PersonAdd)));
        menu.addItem(
            t::kCreateGroup,
            [self] {
                if (!self)
                    return;
                MultiSelectFriendDialog::open(
                    self,
                    [self](QStringList ids) -> QCoro::Task<> {
                        if (self)
                            co_await self->createGroup(std::move(ids));
                    },
                    t::kCreateGroupTitle, t::kCreate);
            },
            QIcon(AccountIcons::resourcePath(AccountIcon::GroupAdd)));
    };
    const QPoint below = m_addButton->mapToGlobal(QPoint(0, m_addButton->height()));
    fireAndForget(showCustomContextMenu(std::move(build), this, below, options), t::kCreateGroup);
}

void FriendPage::showRowMenu(const QString& id, const QPoint& globalPos) {
    const int at = m_model->indexOf(id);
    if (at < 0)
        return;
    const FriendSession session = m_model->sessions().at(at);
    QPointer<FriendPage> self(this);
    ApiService* api = &m_api;
    auto build = [self, session, api](ContextMenuPanel& menu) {
        if (session.isGroup()) {
            menu.addItem(
                t::kRenameGroupItem,
                [self, session, api] {
                    if (!self)
                        return;
                    RenameGroupDialog::open(self, session.id, session.title, {},
                                            [api](QString id, QString title) -> QCoro::Task<> {
                                                FriendSessionApi sessions(*api);
                                                QCoro::Task<> renaming = sessions.reviseGroupTitle(id, title);
                                                co_await std::move(renaming);
                                            });
                },
                QIcon(AccountIcons::resourcePath(AccountIcon::Edit)));
            ContextMenuItem exit;
            exit.text = t::kExitGroup;
            exit.icon = QIcon(AccountIcons::resourcePath(AccountIcon::Logout));
            exit.color = ThemeHelper::errorColor();
            exit.onTriggered = [self, session] {
                if (!self)
                    return;
                ConfirmDialogOptions options;
                options.icon = QIcon(AccountIcons::resourcePath(AccountIcon::Logout));
                options.iconColor = ThemeHelper::errorColor();
                options.onConfirm = [self, id = session.id]() -> QCoro::Task<> {
                    if (self)
                        co_await self->exitGroup(id);
                };
                showConfirmDialog(self, t::kExitGroup,
                                  t::kExitGroupAsk + QChar(u'"') + session.title + QChar(u'"') +
                                      t::kExitGroupAskEnd,
                                  options);
            };
            menu.addItem(exit);
        }
        ContextMenuItem close;
        close.text = t::kCloseSession;
        close.icon = QIcon(AccountIcons::resourcePath(AccountIcon::Close));
        close.color = ThemeHelper::errorColor();
        close.onTriggered = [self, id = session.id] {
            if (self)
                fireAndForget(self->closeSession(id), t::kCloseSessionFailed);
        };
        menu.addItem(close);
    };
    fireAndForget(showCustomContextMenu(std::move(build), this, globalPos), t::kCloseSession);
}

void FriendPage::applyFilter() {
    const QString keyword = m_search->text().trimmed();
    bool anyShown = false;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const bool hidden =
            !keyword.isEmpty() && !m_model->sessions().at(row).title.contains(keyword, Qt::CaseInsensitive);
        m_list->setRowHidden(row, hidden);
        anyShown = anyShown || !hidden;
    }
    if (!m_loading)
        m_stack->setCurrentWidget(keyword.isEmpty() || anyShown ? static_cast<QWidget*>(m_list) : m_noMatch);
}

bool FriendPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_friendsEntry && event->type() == QEvent::MouseButtonRelease) {
        setSelectedSessionId(QString());
        go(QString::fromLatin1(kHomeLocation));
        return true;
    }
    if (watched == m_list->viewport() && event->type() == QEvent::ContextMenu) {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        const QModelIndex index = m_list->indexAt(menu->pos());
        if (index.isValid())
            showRowMenu(index.data(Qt::UserRole).toString(), menu->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orvo
