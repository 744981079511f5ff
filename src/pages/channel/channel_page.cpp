#include "pages/channel/channel_page.h"

#include "api/channel/channel_api.h"
#include "api/channel/channel_unread_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "foundation/router/route_match.h"
#include "foundation/session.h"
#include "models/channel/channel_permission.h"
#include "pages/channel/channel_group_title.h"
#include "pages/channel/channel_item_with_actions.h"
#include "pages/channel/channel_sidebar.h"
#include "pages/channel/channel_tree_edits.h"
#include "pages/channel/texts.h"
#include "providers/channel_provider.h"
#include "providers/channel_unread_provider.h"
#include "repositories/channel_repository.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_dialogs.h"
#include "widgets/channel/channel_header.h"
#include "widgets/channel/channel_skeleton.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/channel/create_channel_dialog.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/drag_list/custom_drag_and_drop_list_expansion.h"
#include "widgets/drag_list/drag_and_drop_lists.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTimer>

namespace orvo {

namespace pt = channel_page_texts;

namespace {

constexpr int kTitleShift = -12;
constexpr int kEmptyGroupPixels = 12;

template <class T> T* service() {
    return AppContext::current().find<T>();
}

// The value of `key` when it is there as text; none for anything else.
std::optional<QString> textAt(const Json& body, const char* key) {
    if (!body.is_object())
        return std::nullopt;
    const auto it = body.find(key);
    if (it == body.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

bool hasBackground(const std::optional<Channel>& channel) {
    return channel && channel->background && !channel->background->isEmpty();
}

QWidget* emptyGroupLabel() {
    auto* label = new ThemedLabel(
        channel_texts::kEmptyGroup, [] { return ThemeHelper::secondaryTextColor(); }, kEmptyGroupPixels);
    QFont f = label->font();
    f.setItalic(true);
    label->setFont(f);
    label->setContentsMargins(12, 6, 12, 6);
    return label;
}

} // namespace

ChannelPage::ChannelPage(const QString& channelId, const std::optional<QString>& subChannel, QWidget* child,
                         QWidget* parent)
    : QWidget(parent), m_channelId(channelId), m_subChannel(subChannel), m_child(child) {
    setObjectName(QStringLiteral("ChannelPage"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_stack = new QStackedWidget(this);
    m_stack->setFixedWidth(ChannelSidebar::kWidth);
    m_skeleton = new ChannelSkeleton;
    m_header = new ChannelHeader;
    m_tree = new DragAndDropLists;
    m_tree->setObjectName(QStringLiteral("channelTree"));
    m_sidebar = new ChannelSidebar(m_header, m_tree);
    m_stack->addWidget(m_skeleton);
    m_stack->addWidget(m_sidebar);
    row->addWidget(m_stack);
    if (m_child) {
        m_child->setParent(this);
        row->addWidget(m_child, 1);
    } else {
        row->addStretch(1);
    }

    m_rowStyle = std::make_shared<ChannelRowStyle>();
    connect(m_tree, &DragAndDropLists::sectionReordered, this, &ChannelPage::onListReorder);
    connect(m_tree, &DragAndDropLists::itemReordered, this, &ChannelPage::onItemReorder);
    if (auto* unread = service<ChannelUnreadProvider>())
        connect(unread, &Notifier::changed, this, &ChannelPage::refreshUnread);
    if (auto* channels = service<ChannelProvider>())
        connect(channels, &Notifier::changed, this, &ChannelPage::onPermissionMaybeChanged);
    setDragLook();
    setLoading(true);
    refreshHeader();
}

ChannelPage::~ChannelPage() {
    // Only this page's own mark is taken back: the page of another server may already have
    // recorded itself.
    auto* unread = service<ChannelUnreadProvider>();
    if (m_started && unread && unread->currentChannelId() == m_channelId)
        unread->setCurrentChannel(std::nullopt, std::nullopt);
}

const ExpansionStateStore& ChannelPage::expandedGroups() const {
    return m_tree->stateStore();
}

ChannelItemWithActions* ChannelPage::row(const QString& channelSonId) const {
    for (const QPointer<ChannelItemWithActions>& r : m_rows)
        if (r && r->channelSon().id == channelSonId)
            return r;
    return nullptr;
}

bool ChannelPage::mayEdit() const {
    auto* channels = service<ChannelProvider>();
    return channels && channels->permission() &&
           channels->permission()->hasAnyPower({ChannelPermission::kEditChannel});
}

bool ChannelPage::isMember() const {
    return !m_channel || m_channel->isExist != std::optional<bool>(false);
}

bool ChannelPage::mayDrag() const {
    return mayEdit() && m_channel && m_channel->isExist == std::optional<bool>(true);
}

void ChannelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    if (auto* ws = service<WebSocketService>()) {
        m_exitPreviewListener = ws->listen(QStringLiteral("channel_exit_preview"),
                                           [this](const Json& body) { onChannelExitPreview(body); });
        m_lastMessageListener = ws->listen(QStringLiteral("channel_son_last_message"),
                                           [this](const Json& body) { onChannelSonLastMessageUpdate(body); });
    }
    startInitData();
    markCurrentChannelAfterFrame();
}

void ChannelPage::setSubChannel(const std::optional<QString>& subChannel) {
    if (subChannel == m_subChannel)
        return;
    m_subChannel = subChannel;
    for (const QPointer<ChannelItemWithActions>& r : m_rows)
        if (r)
            r->setSelected(m_subChannel == r->channelSon().id);
    refreshHeader();
    if (m_started)
        markCurrentChannelAfterFrame();
    openDefaultSubChannel();
}

void ChannelPage::markCurrentChannelAfterFrame() {
    QTimer::singleShot(0, this, [this] {
        if (auto* unread = service<ChannelUnreadProvider>())
            unread->setCurrentChannel(m_channelId, m_subChannel);
    });
}

void ChannelPage::startInitData() {
    fireAndForget(initData(), pt::kLoadFailed);
}

std::function<void()> ChannelPage::reloadAction() {
    QPointer<ChannelPage> self(this);
    return [self] {
        if (self)
            self->startInitData();
    };
}

QCoro::Task<> ChannelPage::initData() {
    QPointer<ChannelPage> self(this);
    const QString channelId = m_channelId;
    const SessionGuard<ChannelPage> session(this, AppContext::current().session());
    auto stillValid = [&] { return session && self->m_loadingChannelId == channelId; };

    m_loadingChannelId = channelId;
    m_channel.reset();
    setLoading(true);

    try {
        if (auto* cache = service<ChannelRepository>()) {
            QCoro::Task<std::optional<Channel>> read = cache->getChannelById(channelId);
            std::optional<Channel> local = co_await std::move(read);
            if (stillValid() && local) {
                showChannel(local);
                syncChannelDataToProvider(*local);
            }
        }
    } catch (...) {
        diag(pt::kCacheFailed + exceptionText(std::current_exception()));
    }
    if (!stillValid())
        co_return;

    try {
        QCoro::Task<> powers = AppContext::current().get<ChannelProvider>().loadChannelPermission(channelId);
        co_await std::move(powers);
        if (!stillValid())
            co_return;
        ChannelApi channels(ApiService::instance());
        QCoro::Task<std::optional<Channel>> fetch = channels.getChannel(channelId);
        std::optional<Channel> remote = co_await std::move(fetch);
        if (!stillValid())
            co_return;
        if (remote)
            syncChannelDataToProvider(*remote);
        showChannel(std::move(remote));
    } catch (...) {
        if (!stillValid())
            co_return;
        setLoading(false);
        diag(pt::kLoadFailed + exceptionText(std::current_exception()));
    }
}

void ChannelPage::setLoading(bool loading) {
    m_isLoading = loading;
    m_stack->setCurrentWidget(loading ? static_cast<QWidget*>(m_skeleton) : m_sidebar);
}

void ChannelPage::showChannel(std::optional<Channel> channel) {
    m_channel = std::move(channel);
    m_headerOpacity = hasBackground(m_channel) ? 0 : 1;
    // Every load opens every group again.
    if (m_channel && m_channel->channelGroups)
        for (const ChannelGroup& group : *m_channel->channelGroups)
            m_tree->stateStore().write(group.name, true);
    m_sidebar->setBackground(m_channel ? m_channel->background : std::nullopt);
    setLoading(false);
    rebuildTree();
    refreshHeader();
    openDefaultSubChannel();
}

void ChannelPage::syncChannelDataToProvider(const Channel& channel) {
    auto* unread = service<ChannelUnreadProvider>();
    if (!unread)
        return;
    QList<ChannelSonSync> sons;
    if (channel.channelGroups)
        for (const ChannelGroup& group : *channel.channelGroups)
            for (const ChannelSon& son : group.channelSons)
                sons.append({son.id, son.unreadCount, son.isMuted});
    unread->syncChannelData(channel.id, channel.isMuted,
                            sons.isEmpty() ? std::nullopt : std::optional<QList<ChannelSonSync>>(sons),
                            channel.unreadCount);
}

// The route may name no sub-channel ("/channel/<id>/"): with a server copy that names its
// default one, that one opens in place of the empty location.
void ChannelPage::openDefaultSubChannel() {
    if (!m_channel || !m_channel->defaultChannel || m_channel->defaultChannel->isEmpty())
        return;
    if (m_subChannel && !m_subChannel->isEmpty())
        return;
    auto* navigator = service<Navigator>();
    if (!navigator || !navigator->hasScreen())
        return;
    const QString here = QStringLiteral("/channel/") + encodePathSegment(m_channelId);
    const QString current = navigator->currentLocation();
    if (current != here && current != here + u'/')
        return;
    navigator->replace(here + u'/' + encodePathSegment(*m_channel->defaultChannel));
}

void ChannelPage::refreshHeader() {
    ChannelHeader::Inputs in;
    in.backgroundOpacity = m_headerOpacity;
    in.channelName = m_channel ? m_channel->name.value_or(QString()) : QString();
    in.channelId = m_channelId;
    in.channelSonId = m_subChannel.value_or(QString());
    in.onRefresh = reloadAction();
    in.previewing = m_channel && m_channel->isExist == std::optional<bool>(false);
    in.creatorId = m_channel ? m_channel->createUser.value_or(QString()) : QString();
    m_header->setInputs(std::move(in));
}

void ChannelPage::onPermissionMaybeChanged() {
    // Rows follow the powers by themselves; the sections carry what dragging allows.
    if (m_channel && mayDrag() != m_treeMayDrag)
        rebuildTree();
}

void ChannelPage::rebuildTree() {
    m_rows.clear();
    m_treeMayDrag = mayDrag();
    m_tree->setLeadingSpace(hasBackground(m_channel) ? kBannerBand : 0);
    std::vector<std::shared_ptr<DragListSection>> sections;
    if (m_channel && m_channel->channelGroups)
        for (const ChannelGroup& group : *m_channel->channelGroups)
            sections.push_back(makeSection(group));
    m_tree->setSections(std::move(sections));
}

std::shared_ptr<DragListSection> ChannelPage::makeSection(const ChannelGroup& group) {
    QPointer<ChannelPage> self(this);
    const QString groupId = group.id;
    const QString name = group.name;
    auto section = std::make_shared<QPointer<CustomDragAndDropListExpansion>>();

    CustomDragAndDropListExpansion::Options o;
    o.header = [section, name]() -> QWidget* {
        const bool open = *section ? (*section)->isExpanded() : true;
        auto* title = new ChannelGroupTitle(name, open);
        if (*section)
            connect(section->data(), &CustomDragAndDropListExpansion::expandedStateChanged, title,
                    &ChannelGroupTitle::setExpanded);
        return title;
    };
    o.titleShift = kTitleShift;
    for (const ChannelSon& son : group.channelSons) {
        DragListItem item;
        item.key = son.id;
        item.build = [self, id = son.id]() -> QWidget* { return self ? self->makeRow(id) : nullptr; };
        item.canDrag = m_treeMayDrag;
        o.items.append(std::move(item));
    }
    o.emptyContent = emptyGroupLabel;
    o.startExpanded = m_tree->stateStore().read(name).value_or(true);
    o.sectionColor = Qt::transparent;
    o.sectionKey = name;
    o.sectionDraggable = m_treeMayDrag;
    o.showAdd = m_treeMayDrag;
    o.onAdd = [self, groupId] {
        if (self)
            CreateChannelDialog::open(self, self->m_channelId, groupId, self->reloadAction());
    };
    o.onContextMenu = [self, groupId](const DragListPointerDown& down) {
        if (self && self->isMember())
            self->showGroupContextMenu(groupId, down.globalPos);
    };
    auto built = std::make_shared<CustomDragAndDropListExpansion>(std::move(o));
    *section = built.get();
    return built;
}

QWidget* ChannelPage::makeRow(const QString& channelSonId) {
    if (!m_channel)
        return nullptr;
    const ChannelSon* son = channel_tree::findSon(*m_channel, channelSonId);
    if (!son)
        return nullptr;
    QPointer<ChannelPage> self(this);
    ChannelItemWithActions::Actions actions;
    actions.onTap = [self, channelSonId] {
        if (self)
            fireAndForget(self->handleChannelSelect(channelSonId), pt::kClearFailed);
    };
    actions.onSecondaryTapDown = [self, channelSonId](QPoint globalPos) {
        if (!self || !self->isMember() || !self->m_channel)
            return;
        if (const ChannelSon* s = channel_tree::findSon(*self->m_channel, channelSonId))
            self->showChannelContextMenu(*s, globalPos);
    };
    actions.onInvite = [self, channelSonId] {
        if (self && self->isMember())
            ChannelDialogs::instance().showInvite(
                self, self->m_channelId,
                self->m_channel ? self->m_channel->name.value_or(QString()) : QString(), channelSonId);
    };
    actions.onSettings = [self, channelSonId] {
        if (!self || !self->isMember() || !self->m_channel)
            return;
        if (const ChannelSon* s = channel_tree::findSon(*self->m_channel, channelSonId))
            ChannelDialogs::instance().showChannelSonSettings(self, self->m_channelId, s->name, s->id,
                                                              self->deletedAction());
    };
    auto* r = new ChannelItemWithActions(*son, std::move(actions), m_rowStyle);
    r->setObjectName(QStringLiteral("row_") + channelSonId);
    updateRow(*r);
    m_rows.removeAll(nullptr);
    m_rows.append(r);
    return r;
}

void ChannelPage::updateRow(ChannelItemWithActions& r) const {
    const QString id = r.channelSon().id;
    if (m_channel)
        if (const ChannelSon* son = channel_tree::findSon(*m_channel, id))
            r.setChannelSon(*son);
    r.setSelected(m_subChannel == id);
    r.setMember(isMember());
    r.setMuted(channel_tree::isMuted(m_channel, id));
    auto* unread = service<ChannelUnreadProvider>();
    r.setUnreadCount(unread ? unread->getChannelSonUnread(m_channelId, id) : 0);
}

void ChannelPage::refreshRows() {
    for (const QPointer<ChannelItemWithActions>& r : m_rows)
        if (r)
            updateRow(*r);
}

void ChannelPage::refreshUnread() {
    auto* unread = service<ChannelUnreadProvider>();
    if (!unread)
        return;
    for (const QPointer<ChannelItemWithActions>& r : m_rows)
        if (r)
            r->setUnreadCount(unread->getChannelSonUnread(m_channelId, r->channelSon().id));
}

QCoro::Task<> ChannelPage::handleChannelSelect(QString channelSonId) {
    QPointer<ChannelPage> self(this);
    const QString channelId = m_channelId;
    const SessionGuard<ChannelPage> session(this, AppContext::current().session());
    try {
        ChannelUnreadApi unread(ApiService::instance());
        QCoro::Task<> clear = unread.clearChannelSonUnread(channelId, channelSonId);
        co_await std::move(clear);
    } catch (...) {
        diag(pt::kClearFailed + exceptionText(std::current_exception()));
    }
    if (session)
        self->navigateTo(channelSonId);
}

void ChannelPage::navigateTo(const QString& channelSonId) const {
    auto* navigator = service<Navigator>();
    if (!navigator || !navigator->hasScreen())
        return;
    navigator->go(QStringLiteral("/channel/") + encodePathSegment(m_channelId) + u'/' +
                  encodePathSegment(channelSonId));
}

void ChannelPage::onChannelExitPreview(const Json& body) {
    if (textAt(body, "channelId") == m_channelId)
        startInitData();
}

void ChannelPage::onChannelSonLastMessageUpdate(const Json& body) {
    if (textAt(body, "channelId") != m_channelId || !m_channel)
        return;
    const std::optional<QString> sonId = textAt(body, "channelSonId");
    const std::optional<QString> text = textAt(body, "lastMessage");
    if (!sonId || !text)
        return;
    m_channel = channel_tree::withLastMessage(std::move(*m_channel), *sonId, *text);
    if (ChannelItemWithActions* r = row(*sonId))
        updateRow(*r);
}

} // namespace orvo
