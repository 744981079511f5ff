#include "pages/friend/session_item_page.h"

#include "api/friend/friend_record_api.h"
#include "api/friend/friend_session_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/main_window.h"
#include "models/chat/chat_message_page.h"
#include "models/friend/friend_record.h"
#include "models/friend/user_search_result.h"
#include "pages/friend/texts.h"
#include "providers/unread_provider.h"
#include "services/api_service.h"
#include "services/tray_message_service.h"
#include "services/window_service.h"
#include "theme/theme_helper.h"
#include "utils/session_item_service.h"
#include "widgets/chat/chat_history_model.h"
#include "widgets/chat/chat_skeleton.h"
#include "widgets/chat/chat_widget.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/friend/add_friend_request_dialog.h"
#include "widgets/friend/group_right_panel.h"
#include "widgets/friend/member_toggle_button.h"
#include "widgets/friend/multi_select_friend_dialog.h"
#include "widgets/friend/texts.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/user/account_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace t = friend_texts;
namespace wt = friend_widget_texts;

namespace {

std::optional<FriendSession> sessionOf(const QVariant& extra) {
    if (extra.metaType() == QMetaType::fromType<FriendSession>())
        return extra.value<FriendSession>();
    return std::nullopt;
}

// The answer of `page` as the chat view's records.
QCoro::Task<PaginationResult<ChatMessage>> fetchMessages(ApiService& api, QString sessionId, qint64 page) {
    FriendRecordApi records(api);
    QCoro::Task<PaginationResult<FriendRecord>> fetching = records.getFriendRecords(int(page), sessionId);
    const PaginationResult<FriendRecord> answer = co_await std::move(fetching);
    co_return chatMessagePage(answer);
}

QCoro::Task<> markReadOnServer(ApiService& api, QString sessionId) {
    FriendSessionApi sessions(api);
    QCoro::Task<> marking = sessions.markRead(std::move(sessionId));
    co_await std::move(marking);
}

// Whether the main window is on screen: false while it is hidden to the tray, true while it is
// minimised.
bool mainWindowVisible() {
    const WindowService* windows = AppContext::current().find<WindowService>();
    return windows && windows->mainWindow() && windows->mainWindow()->isVisible();
}

void trayRead(const QString& sessionId) {
    if (TrayMessageService* tray = AppContext::current().find<TrayMessageService>())
        fireAndForget(tray->onSessionRead(sessionId), QStringLiteral("托盘消息已读"));
}

QWidget* divider(QWidget* parent, Qt::Orientation orientation) {
    auto* line = new QWidget(parent);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, ThemeHelper::dividerColor());
    line->setPalette(palette);
    return line;
}

QWidget* withTooltip(QWidget* button, const QString& tooltip) {
    CustomTooltipOptions below;
    below.preferBelow = true;
    below.offset = QPoint(-8, 8);
    return new CustomTooltip(button, tooltip, below);
}

// The dialog may outlive the page: then its choice goes nowhere.
QCoro::Task<> addMembersIfShown(QPointer<SessionItemPage> page, QStringList userIds) {
    if (!page)
        co_return;
    QCoro::Task<> adding = page->addGroupMembers(std::move(userIds));
    co_await std::move(adding);
}

PagedLoaderBase::Options loaderOptions() {
    PagedLoaderBase::Options o;
    o.pageSize = SessionItemPage::kPageSize;
    o.name = t::kLoadMessagesFailed;
    return o;
}

} // namespace

SessionItemPage::SessionItemPage(const QString& sessionId, const QVariant& session, QWidget* parent)
    : QWidget(parent), m_sessionId(sessionId), m_api(ApiService::instance()),
      m_messages(
          [api = &m_api, sessionId](qint64 page, qint64) { return fetchMessages(*api, sessionId, page); },
          loaderOptions(), PagedLoader<ChatMessage>::byIsNested(), this) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_content = new QWidget(this);
    root->addWidget(m_content);
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QWidget(m_content);
    header->setFixedHeight(56);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 0, 12, 0);
    headerRow->setSpacing(8);
    auto* person = new QLabel(header);
    person->setPixmap(
        AccountIcons::pixmap(AccountIcon::Person, 22, ThemeHelper::iconColor(), devicePixelRatioF()));
    m_title = new ThemedLabel(QString(), &ThemeHelper::textColor, 16, header, QFont::Bold);
    headerRow->addWidget(person);
    headerRow->addWidget(m_title);
    headerRow->addSpacing(12);

    m_privateBox = new QWidget(header);
    auto* privateRow = new QHBoxLayout(m_privateBox);
    privateRow->setContentsMargins(10, 0, 0, 0);
    privateRow->setSpacing(10);
    privateRow->addWidget(
        new ThemedLabel(t::kPrivateNote, &ThemeHelper::secondaryTextColor, 12, m_privateBox));
    auto* addFriendButton = new AppButton(t::kAddFriend, m_privateBox);
    addFriendButton->setButtonHeight(26);
    addFriendButton->setPadding(QMargins(10, 0, 10, 0));
    addFriendButton->setFontSize(12);
    addFriendButton->setBorderRadius(4);
    addFriendButton->setOnPressed([this] { addFriend(); });
    privateRow->addWidget(addFriendButton);
    headerRow->addWidget(m_privateBox);
    headerRow->addStretch(1);

    const auto noAction = [] {};
    headerRow->addWidget(
        withTooltip(new MemberToggleButton(false, noAction, AccountIcon::Call, 22), wt::kVoiceCall));
    headerRow->addWidget(
        withTooltip(new MemberToggleButton(false, noAction, AccountIcon::Videocam, 26), wt::kVideoCall));
    headerRow->addWidget(
        withTooltip(new MemberToggleButton(false, noAction, AccountIcon::ScreenShare, 24), wt::kScreenShare));
    m_groupActions = new QWidget(header);
    auto* groupRow = new QHBoxLayout(m_groupActions);
    groupRow->setContentsMargins(0, 0, 0, 0);
    groupRow->setSpacing(8);
    groupRow->addWidget(withTooltip(new MemberToggleButton(
                                        false, [this] { toggleSelectedFriend(); }, AccountIcon::GroupAdd, 26),
                                    wt::kAddToGroup));
    m_memberToggle = new MemberToggleButton(m_memberPanelShown, [this] { toggleRightPanel(); });
    groupRow->addWidget(withTooltip(m_memberToggle, wt::kGroupMembers));
    headerRow->addWidget(m_groupActions);
    layout->addWidget(header);
    layout->addWidget(divider(m_content, Qt::Horizontal));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    m_chatStack = new QStackedWidget(m_content);
    m_skeleton = new ChatSkeleton(m_chatStack);
    m_chat = new ChatWidget(m_chatStack);
    m_chat->setDraftKey(m_sessionId);
    m_chat->setTranslucent(false);
    m_chat->setShowExpandButton(true);
    m_chat->setCanSend(true);
    m_chatStack->addWidget(m_skeleton);
    m_chatStack->addWidget(m_chat);
    body->addWidget(m_chatStack, 1);
    m_panelColumn = new QWidget(m_content);
    auto* panelRow = new QHBoxLayout(m_panelColumn);
    panelRow->setContentsMargins(0, 0, 0, 0);
    panelRow->setSpacing(0);
    panelRow->addWidget(divider(m_panelColumn, Qt::Vertical));
    body->addWidget(m_panelColumn);
    layout->addLayout(body, 1);
    m_content->hide();

    connect(m_chat, &ChatWidget::sendRequested, this, &SessionItemPage::sendMessage);
    connect(m_chat, &ChatWidget::loadMoreRequested, &m_messages, &PagedLoaderBase::loadMore);
    connect(&m_messages, &PagedLoaderBase::changed, this, &SessionItemPage::syncMessages);
    // Pushed and sent messages, and a send's outcome, reach the view one by one: their cost does
    // not grow with the history.
    connect(&m_messages, &PagedLoaderBase::insertedFirst, this,
            [this] { m_chat->insertFirst(m_messages.items().first()); });
    connect(&m_messages, &PagedLoaderBase::replaced, this,
            [this](qsizetype index) { m_chat->replaceMessage(m_messages.items().at(index)); });

    QTimer::singleShot(0, this, &SessionItemPage::afterFirstFrame);
    if (std::optional<FriendSession> passed = sessionOf(session))
        setSession(std::move(*passed));
    else
        fireAndForget(fetchSession(), t::kLoadSessionFailed);
    listen();
}

SessionItemPage::~SessionItemPage() {
    // A page that replaced this one may already have registered its own conversation.
    if (m_unread && m_unread->currentSession() == m_sessionId)
        m_unread->setCurrentSession(std::nullopt);
}

void SessionItemPage::afterFirstFrame() {
    m_unread = AppContext::current().find<UnreadProvider>();
    if (m_unread)
        m_unread->setCurrentSession(m_sessionId);
    if (mainWindowVisible())
        trayRead(m_sessionId);
}

void SessionItemPage::listen() {
    WebSocketService* push = AppContext::current().find<WebSocketService>();
    if (!push)
        return;
    QPointer<SessionItemPage> self(this);
    m_listeners.push_back(push->listen(QStringLiteral("chat_new_msg"), [self](const Json& body) {
        if (self)
            self->onPushedMessage(body);
    }));
    m_listeners.push_back(push->listen(QStringLiteral("chat_update_session"), [self](const Json& body) {
        if (self && body.is_object() && body.contains("sessionId") &&
            idTextOf(body.at("sessionId")) == self->m_sessionId)
            fireAndForget(self->refreshSession(), t::kRefreshSessionFailed);
    }));
}

void SessionItemPage::onPushedMessage(const Json& body) {
    if (!body.is_object() || !body.contains("sessionId") || idTextOf(body.at("sessionId")) != m_sessionId)
        return;
    try {
        const FriendRecord record = FriendRecord::fromJson(body);
        m_messages.insertFirst(record.toChatMessage());
        m_chat->scrollToBottomAfterFrame();
        if (!mainWindowVisible())
            return;
        fireAndForget(markReadOnServer(m_api, m_sessionId), t::kPushedMessageFailed);
        if (m_unread)
            m_unread->clearSessionUnread(m_sessionId);
        trayRead(m_sessionId);
    } catch (const std::exception& e) {
        diag(t::kPushedMessageFailed + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> SessionItemPage::fetchSession() {
    QPointer<SessionItemPage> self(this);
    FriendSessionApi sessions(m_api);
    QCoro::Task<std::optional<FriendSession>> fetching = sessions.getSessionItem(m_sessionId);
    std::optional<FriendSession> session = co_await std::move(fetching);
    if (self && session)
        setSession(std::move(*session));
}

QCoro::Task<> SessionItemPage::refreshSession() {
    QPointer<SessionItemPage> self(this);
    FriendSessionApi sessions(m_api);
    QCoro::Task<std::optional<FriendSession>> fetching = sessions.getSessionItem(m_sessionId);
    std::optional<FriendSession> session = co_await std::move(fetching);
    if (!self || !session)
        co_return;
    m_session = std::move(*session);
    applySession();
}

void SessionItemPage::setSession(FriendSession session) {
    const bool first = !m_session.has_value();
    m_session = std::move(session);
    applySession();
    if (first)
        m_messages.refresh();
}

void SessionItemPage::applySession() {
    const FriendSession& s = *m_session;
    m_title->setText(s.title);
    m_privateBox->setVisible(s.isPrivate());
    m_groupActions->setVisible(s.isGroup());
    m_chat->setChatBegin(ChatBegin{s.picture.value_or(QString()), s.title,
                                   t::kChatBeginPrefix + s.title + t::kChatBeginSuffix});
    const bool panel = s.isGroup() && m_memberPanelShown;
    if (panel && m_panel && m_panel->session().id != s.id) {
        delete m_panel;
        m_panel = nullptr;
    }
    if (panel && !m_panel) {
        m_panel = new GroupRightPanel(s, m_api, m_panelColumn);
        m_panelColumn->layout()->addWidget(m_panel);
    } else if (!panel && m_panel) {
        delete m_panel;
        m_panel = nullptr;
    }
    m_panelColumn->setVisible(panel);
    m_memberToggle->setShown(m_memberPanelShown);
    m_content->show();
    syncMessages();
}

void SessionItemPage::syncMessages() {
    m_chatStack->setCurrentWidget(m_messages.isFirstLoading() && m_messages.page() == 1
                                      ? static_cast<QWidget*>(m_skeleton)
                                      : static_cast<QWidget*>(m_chat));
    m_chat->setMessages(m_messages.items());
    // Until page 1 has come, no older page is asked for (a failed first page leaves it so).
    // Set only on a change: each setting regroups the whole history.
    const bool hasMore = m_messages.hasLoaded() && m_messages.hasMore();
    if (m_chat->historyModel()->hasMore() != hasMore)
        m_chat->setHasMore(hasMore);
    if (m_chat->isLoading() != m_messages.isLoadingMore())
        m_chat->setLoading(m_messages.isLoadingMore());
    const bool firstPageArrived = m_awaitingFirstPage && !m_messages.isFirstLoading();
    m_awaitingFirstPage = m_messages.isFirstLoading();
    if (firstPageArrived)
        m_chat->scrollToBottomAfterFrame();
}

void SessionItemPage::sendMessage(const Json& ops) {
    QPointer<SessionItemPage> self(this);
    ChatSendSteps::Show onLocal = [self](const ChatMessage& message) {
        if (!self)
            return;
        self->m_messages.insertFirst(message);
        self->m_chat->scrollToBottomAfterFrame();
    };
    ChatSendSteps::Show onUpdate = [self](const ChatMessage& message) {
        if (self)
            self->m_messages.replaceFirst([&message](const ChatMessage& m) { return m.id() == message.id(); },
                                          message);
    };
    fireAndForget(
        SessionItemService::instance().sendMessage(ops, std::move(onLocal), std::move(onUpdate), m_sessionId),
        t::kSendMessageFailed);
}

void SessionItemPage::addFriend() {
    if (!m_session)
        return;
    UserSearchResult user;
    user.id = m_session->userId.value_or(QString());
    user.nickname = m_session->title;
    user.headPortrait = m_session->picture;
    user.online = false;
    showAddFriendRequestDialog(this, user);
}

void SessionItemPage::toggleSelectedFriend() {
    if (!m_session)
        return;
    MultiSelectFriendDialog::open(
        this,
        [self = QPointer<SessionItemPage>(this)](QStringList ids) { return addMembersIfShown(self, ids); },
        t::kAddToGroupTitle, t::kInvite);
}

QCoro::Task<> SessionItemPage::addGroupMembers(QStringList userIds) {
    if (userIds.isEmpty())
        co_return;
    QPointer<SessionItemPage> self(this);
    FriendSessionApi sessions(m_api);
    QCoro::Task<> adding = sessions.addGroupMembers(m_sessionId, userIds);
    co_await std::move(adding);
    if (!self || !self->m_panel)
        co_return;
    QCoro::Task<> refreshing = m_panel->refresh();
    co_await std::move(refreshing);
}

void SessionItemPage::toggleRightPanel() {
    m_memberPanelShown = !m_memberPanelShown;
    if (m_session)
        applySession();
    else
        m_memberToggle->setShown(m_memberPanelShown);
}

} // namespace orvo
