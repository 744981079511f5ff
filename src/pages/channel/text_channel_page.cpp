#include "pages/channel/text_channel_page.h"

#include "api/channel/channel_invite_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/iso_time.h"
#include "foundation/navigator.h"
#include "models/chat/chat_message_page.h"
#include "pages/channel/text_channel_header.h"
#include "pages/channel/text_channel_preview_banner.h"
#include "pages/channel/texts.h"
#include "providers/channel_provider.h"
#include "providers/channel_unread_provider.h"
#include "services/api_service.h"
#include "services/channel/member_list_service.h"
#include "services/tray_message_service.h"
#include "utils/paged_loader.h"
#include "widgets/channel/member_list.h"
#include "widgets/chat/chat_skeleton.h"
#include "widgets/chat/chat_widget.h"

#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace {

namespace pt = channel_page_texts;

constexpr int kBannerMargin = 12;
constexpr int kBannerRightMargin = 264; // clear of the member panel

template <class T> T* service() {
    return AppContext::current().find<T>();
}

QCoro::Task<PaginationResult<ChatMessage>>
fetchHistory(QCoro::Task<PaginationResult<ChannelSonRecord>> request) {
    const PaginationResult<ChannelSonRecord> records = co_await std::move(request);
    co_return chatMessagePage(records);
}

// A pushed message: every key required but the author's avatar.
ChatMessage pushedMessage(const Json& body) {
    const Json& user = requireObject(body, "user");
    const QString userId = requireString(user, "id");
    const QString nickname = requireString(user, "nickname");
    const QString type = requireString(body, "type");
    const QString content = requireString(body, "content");
    const QDateTime createTime = requireIsoDateTime(body, "createTime");
    return ChatMessage(requireString(body, "id"), userId, nickname, readOptString(user, "headPortrait"),
                       content, createTime, type, userId, nickname,
                       {ChatMessageContent{type, content, createTime, true}}, false, QString());
}

// Clips the member list, which keeps its fixed width whatever width the clip is
// given.
class PanelClip : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return QSize(MemberList::kWidth, 0); }

protected:
    void resizeEvent(QResizeEvent*) override {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->setGeometry(0, 0, MemberList::kWidth, height());
    }
};

} // namespace

TextChannelPage::TextChannelPage(const QString& channelId, const QString& subChannel, QWidget* parent)
    : QWidget(parent), m_channelId(channelId), m_subChannel(subChannel), m_sons(ApiService::instance()),
      m_unread(ApiService::instance()), m_sender(ApiService::instance()),
      m_memberListService(MemberListService::instance()),
      m_header(new TextChannelHeader([this] { toggleMemberList(); }, this)),
      m_chatArea(new QStackedWidget(this)), m_skeleton(new ChatSkeleton(m_chatArea)),
      m_chat(new ChatWidget(m_chatArea)), m_panel(new PanelClip(this)),
      m_members(new MemberList(ApiService::instance(), channelId, m_panel)),
      m_panelAnimation(new QPropertyAnimation(m_panel, "maximumWidth", this)),
      m_banner(new TextChannelPreviewBanner(
          [] {
              if (auto* navigator = service<Navigator>())
                  navigator->go(QStringLiteral("/hot-channel"));
          },
          [this] { fireAndForget(join(), QStringLiteral("join")); }, this)) {
    m_chatArea->addWidget(m_skeleton);
    m_chatArea->addWidget(m_chat);
    m_chat->setShowExpandButton(true);
    m_chat->setTranslucent(false);
    m_chat->setDraftKey(m_channelId);
    connect(m_chat, &ChatWidget::sendRequested, this, &TextChannelPage::sendMessage);
    connect(m_chat, &ChatWidget::loadMoreRequested, this, [this] { m_history->loadMore(); });

    // The panel clips the fixed-width list; its width alone animates, so the list
    // stays built.
    m_panel->setMinimumWidth(0);
    m_panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_panelAnimation->setDuration(kPanelMs);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_chatArea, 1);
    row->addWidget(m_panel);
    column->addLayout(row, 1);
    m_banner->hide();

    if (auto* channels = service<ChannelProvider>())
        connect(channels, &Notifier::changed, this, &TextChannelPage::refresh);
    if (auto* push = service<WebSocketService>())
        m_newMessages =
            push->listen(QStringLiteral("channel_new_msg"), [this](const Json& body) { onNewMessage(body); });

    m_memberPanelShown = m_memberListService.getExpanded(m_channelId);
    placePanel(false);
    initialise();
}

TextChannelPage::~TextChannelPage() = default;

QList<ChatMessage> TextChannelPage::messages() const {
    return m_recent + m_history->items();
}

bool TextChannelPage::showsPlaceholder() const {
    return !m_chatBegin || m_history->isFirstLoading();
}

bool TextChannelPage::canSend() const {
    const auto* channels = service<ChannelProvider>();
    return channels && channels->permission() &&
           channels->permission()->hasAnyPower({QStringLiteral("add_message")}, m_subChannel);
}

void TextChannelPage::setChannel(const QString& channelId, const QString& subChannel) {
    if (channelId == m_channelId && subChannel == m_subChannel)
        return;
    m_channelId = channelId;
    m_subChannel = subChannel;
    m_detail.reset();
    m_chatBegin.reset();
    m_recent.clear();
    m_chat->setDraftKey(m_channelId);
    m_members->setChannelId(m_channelId);
    m_memberPanelShown = m_memberListService.getExpanded(m_channelId);
    placePanel(false);
    initialise();
    clearUnreadAfterFrame();
}

void TextChannelPage::initialise() {
    fireAndForget(loadDetail(m_channelId, m_subChannel), pt::kDetailFailed);
    newHistory();
    refresh();
}

QCoro::Task<> TextChannelPage::loadDetail(QString channelId, QString subChannel) {
    Guard<TextChannelPage> guard(this, m_detailLoads);
    QCoro::Task<channel::ChannelSon> request = m_sons.getChannelSon(channelId, subChannel);
    channel::ChannelSon detail = co_await std::move(request);
    if (!guard || m_subChannel != subChannel)
        co_return;
    ChatBegin begin;
    begin.title = detail.name;
    begin.subtitle = detail.description ? *detail.description
                                        : QString(pt::kChatBeginStart + detail.name + pt::kChatBeginEnd);
    m_detail = std::move(detail);
    m_chatBegin = std::move(begin);
    refresh();
}

void TextChannelPage::newHistory() {
    // One loader per sub-channel: the answers of the previous one's pages go with
    // its loader.
    const QString subChannel = m_subChannel;
    ChannelSonRecordApi api(ApiService::instance());
    PagedLoaderBase::Options options;
    options.pageSize = ChannelSonRecordApi::kPageSize;
    options.name = pt::kHistoryFailed;
    m_history = std::make_unique<PagedLoader<ChatMessage>>(
        [api, subChannel](qint64 page, qint64) mutable {
            return fetchHistory(api.getChannelRecord(page, subChannel));
        },
        options);
    connect(m_history.get(), &PagedLoaderBase::changed, this, &TextChannelPage::historyChanged);
    m_wasFirstLoading = true;
    m_history->refresh();
}

void TextChannelPage::historyChanged() {
    const bool firstDone = m_wasFirstLoading && !m_history->isFirstLoading();
    m_wasFirstLoading = m_history->isFirstLoading();
    if (firstDone)
        m_recent.clear(); // the first page holds what was sent meanwhile
    refresh();
    if (firstDone && m_history->hasLoaded())
        scrollToBottomAfterFrame();
}

void TextChannelPage::refresh() {
    const bool placeholder = showsPlaceholder();
    m_chatArea->setCurrentWidget(placeholder ? static_cast<QWidget*>(m_skeleton) : m_chat);
    if (!placeholder) {
        m_chat->setChatBegin(m_chatBegin);
        m_chat->setMessages(messages());
        m_chat->setHasMore(m_history->hasMore());
        m_chat->setLoading(m_history->isLoadingMore());
        m_chat->setCanSend(canSend());
    }
    if (m_detail)
        m_header->setSubChannel(m_detail->type, m_detail->name, m_detail->description);
    else
        m_header->setSubChannel(std::nullopt, QString(), std::nullopt);
    m_header->setMemberPanelShown(m_memberPanelShown);
    m_banner->setVisible(m_detail && !m_detail->isExist);
    m_banner->setJoining(m_joining);
    m_banner->raise();
    placeBanner();
}

void TextChannelPage::sendMessage(const Json& ops) {
    QPointer<TextChannelPage> self(this);
    auto onLocal = [self](const ChatMessage& local) {
        if (!self)
            return;
        self->showNewest(local);
        self->scrollToBottomAfterFrame();
    };
    auto onUpdate = [self](const ChatMessage& copy) {
        if (!self)
            return;
        for (ChatMessage& m : self->m_recent)
            if (m.id() == copy.id()) {
                m = copy;
                self->m_chat->replaceMessage(copy);
                return;
            }
    };
    fireAndForget(m_sender.sendMessage(m_subChannel, ops, onLocal, onUpdate), pt::kSendFailed);
}

void TextChannelPage::onNewMessage(const Json& body) {
    try {
        if (!body.is_object() || readOptString(body, "channelSonId") != m_subChannel)
            return;
        showNewest(pushedMessage(body));
    } catch (const std::exception& e) {
        diag(pt::kNewMessageFailed + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return;
    }
    scrollToBottomAfterFrame();
}

void TextChannelPage::showNewest(ChatMessage message) {
    m_recent.prepend(message);
    // While the placeholder shows, the history shown next is set whole.
    if (!showsPlaceholder())
        m_chat->insertFirst(std::move(message));
}

void TextChannelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    clearUnreadAfterFrame();
}

void TextChannelPage::clearUnreadAfterFrame() {
    QTimer::singleShot(0, this, [this] { fireAndForget(clearUnread(), pt::kClearSonFailed); });
}

QCoro::Task<> TextChannelPage::clearUnread() {
    QPointer<TextChannelPage> self(this);
    const QString channelId = m_channelId;
    const QString subChannel = m_subChannel;
    QCoro::Task<> request = m_unread.clearChannelSonUnread(channelId, subChannel);
    co_await std::move(request);
    if (!self)
        co_return;
    if (auto* unread = service<ChannelUnreadProvider>())
        unread->clearChannelSonUnread(channelId, subChannel);
    if (auto* tray = service<TrayMessageService>()) {
        QCoro::Task<> read = tray->onSessionRead(subChannel);
        co_await std::move(read);
    }
}

void TextChannelPage::scrollToBottomAfterFrame() {
    m_chat->scrollToBottomAfterFrame();
}

void TextChannelPage::toggleMemberList() {
    const bool shown = !m_memberPanelShown;
    m_memberListService.setExpanded(m_channelId, shown);
    m_memberPanelShown = shown;
    placePanel(true);
    refresh();
}

void TextChannelPage::placePanel(bool animated) {
    const int target = m_memberPanelShown ? MemberList::kWidth : 0;
    m_panelAnimation->stop();
    if (!animated) {
        m_panel->setMaximumWidth(target);
        return;
    }
    m_panelAnimation->setStartValue(m_panel->maximumWidth());
    m_panelAnimation->setEndValue(target);
    m_panelAnimation->start();
}

QCoro::Task<> TextChannelPage::join() {
    if (!m_detail || m_joining)
        co_return;
    QPointer<TextChannelPage> self(this);
    m_joining = true;
    refresh();
    try {
        ChannelInviteApi invites(ApiService::instance());
        QCoro::Task<JoinChannelResult> request = invites.joinChannel(m_detail->inviteId);
        co_await std::move(request);
        if (self && service<Navigator>() && service<Navigator>()->hasScreen()) {
            QCoro::Task<> reload = ChannelProvider::loadChannelsWithContext(this);
            co_await std::move(reload);
            if (self)
                initialise();
        }
    } catch (const std::exception&) {
        // The API client has shown its toast; the banner stays.
    }
    if (!self)
        co_return;
    m_joining = false;
    refresh();
}

void TextChannelPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeBanner();
}

void TextChannelPage::placeBanner() {
    const int top = TextChannelHeader::kHeight + kBannerMargin;
    m_banner->setGeometry(kBannerMargin, top, qMax(0, width() - kBannerMargin - kBannerRightMargin),
                          TextChannelPreviewBanner::kHeight);
}

} // namespace orvo
