#include "widgets/menu/menu.h"

#include "api/channel/channel_mute_api.h"
#include "api/channel/channel_unread_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "foundation/url_encoding.h"
#include "pages/app_tutorial_guide.h"
#include "providers/channel_provider.h"
#include "providers/channel_unread_provider.h"
#include "providers/game_room_provider.h"
#include "providers/unread_provider.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_text_icon.h"
#include "widgets/channel/join_channel_dialog.h"
#include "widgets/form/theme_watch.h"
#include "widgets/menu/menu_item.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/menu/texts.h"
#include "widgets/menu/user_info_tooltip.h"
#include "widgets/popup/custom_context_menu.h"
#include "widgets/settings/settings_parts.h"
#include "widgets/toast_manager.h"
#include "widgets/user/user_avatar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantMap>
#include <QWindow>
#include <limits>

namespace orvo {

namespace {

// The 46 px top: the theme's title logo, and a window drag area.
class MenuTop : public QWidget {
public:
    explicit MenuTop(QWidget* parent) : QWidget(parent) {
        setFixedHeight(Menu::kTopHeight);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QString path = ThemeHelper::titleLogoPath();
        QPixmap logo(path.startsWith(QLatin1String("assets/")) ? QStringLiteral(":/") + path : path);
        if (!logo.isNull()) {
            const QSize size = logo.size().scaled(width() - 8, 24, Qt::KeepAspectRatio);
            p.drawPixmap(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size),
                         logo);
            return;
        }
        // Without the artwork the product's short name stands in, in the same place.
        QFont f = font();
        f.setPixelSize(18);
        f.setBold(true);
        p.setFont(f);
        p.setPen(ThemeHelper::primaryColor());
        p.drawText(rect(), Qt::AlignCenter, menu_texts::kProductShortName);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && window()->windowHandle())
            window()->windowHandle()->startSystemMove();
    }
};

// A 2 px divider with 16 px side margins and 8 px above and below.
QWidget* divider(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setFixedSize(Menu::kWidth, 18);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(16, 8, 16, 8);
    auto* line = new QWidget(box);
    line->setFixedHeight(2);
    fillFromTheme(line, &ThemeHelper::dividerColor);
    layout->addWidget(line);
    return box;
}

void navigate(const QString& location, const QVariant& extra = {}) {
    if (Navigator* navigator = AppContext::current().find<Navigator>())
        navigator->go(location, extra);
}

QString pathOf(const QString& location) {
    const qsizetype cut = location.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    return cut < 0 ? location : location.left(cut);
}

} // namespace

Menu::Menu(const QString& location, QWidget* parent) : QWidget(parent), m_location(location) {
    setFixedWidth(kWidth);
    fillFromTheme(this, &ThemeHelper::cardColor);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new MenuTop(this));

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* messages =
        addEntry(column, new MenuItem(menu_texts::kMessages, shellIcon(QStringLiteral("message"))));
    messages->setOnTap([] { navigate(QStringLiteral("/friend/friend-info/online")); });
    auto* hot =
        addEntry(column, new MenuItem(menu_texts::kRecommended, shellIcon(QStringLiteral("recommend"))));
    hot->setOnTap([] { navigate(QStringLiteral("/hot-channel")); });
    auto* cloud = addEntry(column, new MenuItem(menu_texts::kCloud, shellIcon(QStringLiteral("cloud"))));
    cloud->setOnTap([] { navigate(QStringLiteral("/cloud-server")); });
    auto* game = addEntry(column, new MenuItem(menu_texts::kGameHall, shellIcon(QStringLiteral("game"))));
    game->setOnTap([this] {
        const GameEntry entry = gameEntry(m_inRoom, m_roomId);
        navigate(entry.location, entry.extra);
    });
    m_main = {messages, hot, cloud, game};
    column->addWidget(divider(content));
    m_channelColumn = new QVBoxLayout;
    m_channelColumn->setContentsMargins(0, 0, 0, 0);
    m_channelColumn->setSpacing(0);
    column->addLayout(m_channelColumn);
    column->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    m_bottom = new QVBoxLayout;
    m_bottom->setContentsMargins(0, 0, 0, 12);
    m_bottom->setSpacing(0);
    m_bottom->addWidget(divider(this));
    m_addServer = addEntry(m_bottom, new MenuItem(menu_texts::kAddServer, shellIcon(QStringLiteral("add"))));
    m_addServer->setOnTap([this] { fireAndForget(addServer(), menu_texts::kAddServer); });
    layout->addLayout(m_bottom);

    if (auto* channels = AppContext::current().find<ChannelProvider>())
        connect(channels, &Notifier::changed, this, &Menu::rebuildChannels);
    if (auto* unread = AppContext::current().find<UnreadProvider>())
        connect(unread, &Notifier::changed, this, &Menu::refreshBadges);
    if (auto* channelUnread = AppContext::current().find<ChannelUnreadProvider>())
        connect(channelUnread, &Notifier::changed, this, &Menu::refreshBadges);
    if (auto* session = AppContext::current().find<UserService>())
        connect(session, &UserService::userChanged, this, &Menu::loadUser);
    if (auto* room = AppContext::current().find<GameRoomProvider>()) {
        const auto follow = [this, room] {
            setGameRoom(room->isInRoom(), room->roomId().value_or(QString()));
        };
        connect(room, &Notifier::changed, this, follow);
        follow();
    }
    rebuildChannels();
    refreshBadges();
    refreshSelection();
    loadUser();
}

UserAvatar* Menu::avatar() const {
    return m_avatar;
}

MenuItem* Menu::addEntry(QVBoxLayout* column, MenuItem* item) {
    column->addWidget(item->wrapInTooltip(), 0, Qt::AlignHCenter);
    return item;
}

bool Menu::isSelected(const QString& location, const QString& fragment) {
    return location.contains(fragment);
}

bool Menu::isChannelSelected(const QString& location, const QString& channelId) {
    const QStringList segments = pathOf(location).split(u'/', Qt::SkipEmptyParts);
    return segments.size() >= 2 && segments[0] == QLatin1String("channel") &&
           QUrl::fromPercentEncoding(segments[1].toUtf8()) == channelId;
}

Menu::GameEntry Menu::gameEntry(bool inRoom, const QString& roomId) {
    GameEntry entry;
    entry.label = inRoom ? menu_texts::kBackToRoom : menu_texts::kGameHall;
    entry.icon = inRoom ? QStringLiteral("battle") : QStringLiteral("game");
    if (inRoom && !roomId.isEmpty()) {
        entry.location = QStringLiteral("/games/room-detail/") + apiPathSegment(roomId);
    } else {
        entry.location = QStringLiteral("/games/hot-game");
        entry.extra = QVariantMap{{QStringLiteral("className"), menu_texts::kHotGameClass}};
    }
    return entry;
}

void Menu::setLocation(const QString& location) {
    if (location == m_location)
        return;
    m_location = location;
    refreshSelection();
}

void Menu::setGameRoom(bool inRoom, const QString& roomId) {
    m_inRoom = inRoom;
    m_roomId = roomId;
    refreshGameEntry();
}

void Menu::refreshGameEntry() {
    const GameEntry entry = gameEntry(m_inRoom, m_roomId);
    m_main[3]->setLabel(entry.label);
    m_main[3]->setIcon(shellIcon(entry.icon));
}

void Menu::refreshSelection() {
    static const char* const kFragments[] = {"/friend", "/hot-channel", "/cloud-server", "/games"};
    for (int i = 0; i < m_main.size(); ++i)
        m_main[i]->setSelected(isSelected(m_location, QLatin1String(kFragments[i])));
    auto* provider = AppContext::current().find<ChannelProvider>();
    for (int i = 0; provider && i < m_channels.size() && i < provider->channels().size(); ++i)
        m_channels[i]->setSelected(isChannelSelected(m_location, provider->channels()[i].id));
}

void Menu::refreshBadges() {
    auto* unread = AppContext::current().find<UnreadProvider>();
    m_main[0]->setBadgeCount(unread ? std::optional<int>(unread->totalFriendUnread()) : std::nullopt);
    auto* provider = AppContext::current().find<ChannelProvider>();
    auto* channelUnread = AppContext::current().find<ChannelUnreadProvider>();
    for (int i = 0; provider && i < m_channels.size() && i < provider->channels().size(); ++i) {
        const qint64 count = channelUnread ? channelUnread->getChannelUnread(provider->channels()[i].id) : 0;
        m_channels[i]->setBadgeCount(int(qMin<qint64>(count, std::numeric_limits<int>::max())));
    }
}

void Menu::rebuildChannels() {
    for (QWidget* row : std::as_const(m_channelRows))
        delete row;
    m_channelRows.clear();
    m_channels.clear();
    auto* provider = AppContext::current().find<ChannelProvider>();
    if (!provider)
        return;
    for (const Channel& channel : provider->channels()) {
        const QString name = channel.name.value_or(QString());
        auto* icon = new ChannelTextIcon(name, MenuItem::kTile, channel.icon, channel.muted());
        auto* item = new MenuItem(name, icon);
        const QString id = channel.id;
        const QString sub = channel.defaultChannel.value_or(QString());
        item->setOnTap([id, sub] {
            QString location = QStringLiteral("/channel/") + apiPathSegment(id);
            if (!sub.isEmpty())
                location += u'/' + apiPathSegment(sub);
            navigate(location);
        });
        item->setOnSecondaryTap([this, id](QPoint windowPos) {
            fireAndForget(openChannelMenu(id, window()->mapToGlobal(windowPos)), menu_texts::kActionFailed);
        });
        QWidget* row = item->wrapInTooltip();
        m_channelColumn->addWidget(row, 0, Qt::AlignHCenter);
        m_channelRows.append(row);
        m_channels.append(item);
    }
    refreshSelection();
    refreshBadges();
}

void Menu::loadUser() {
    auto* session = AppContext::current().find<UserService>();
    const std::optional<User> user = session ? session->getCurrentUser() : std::nullopt;
    if (!user) {
        delete m_avatar;
        return;
    }
    if (!m_avatar) {
        m_avatar = new UserAvatar(user->headPortrait, 44, std::nullopt, {}, QStringLiteral("person"), this);
        m_avatar->setCursor(Qt::PointingHandCursor);
        QPointer<UserAvatar> avatar = m_avatar;
        m_avatar->setOnTap([avatar] {
            if (avatar)
                UserInfoTooltip::showUserInfo(avatar);
        });
        m_bottom->addSpacing(0);
        m_bottom->addWidget(m_avatar, 0, Qt::AlignHCenter);
    } else {
        m_avatar->setImageUrl(user->headPortrait);
    }
}

void Menu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // After the first frame: the tutorial, when it is due.
    QTimer::singleShot(0, this, &Menu::afterFirstFrame);
}

void Menu::afterFirstFrame() {
    if (!isVisible())
        return;
    // The list loads in the background; the provider reports what it holds.
    auto* channels = AppContext::current().find<ChannelProvider>();
    auto* unread = AppContext::current().find<ChannelUnreadProvider>();
    if (channels && unread)
        fireAndForget(channels->loadChannels(*unread), menu_texts::kLoadChannelsFailed);
    AppTutorialGuide::showTutorial(this);
}

std::optional<Channel> Menu::channelById(const QString& channelId) const {
    if (auto* provider = AppContext::current().find<ChannelProvider>())
        for (const Channel& channel : provider->channels())
            if (channel.id == channelId)
                return channel;
    return std::nullopt;
}

QCoro::Task<> Menu::openChannelMenu(QString channelId, QPoint globalPos) {
    // The muted state as the record has it at the moment of the click.
    const std::optional<Channel> channel = channelById(channelId);
    if (!channel)
        co_return;
    const bool muted = channel->muted();
    QPointer<Menu> self(this);
    ContextMenuBuilder build = [self, channelId, muted](ContextMenuPanel& panel) {
        ContextMenuItem read;
        read.text = menu_texts::kMarkRead;
        read.icon = shellIcon(QStringLiteral("done_all"));
        read.onTriggered = [self, channelId] {
            if (self)
                fireAndForget(self->markRead(channelId), menu_texts::kMarkRead);
        };
        panel.addItem(std::move(read));
        ContextMenuItem mute;
        mute.text = muted ? menu_texts::kUnmute : menu_texts::kMute;
        mute.icon =
            shellIcon(muted ? QStringLiteral("notifications_active") : QStringLiteral("notifications_off"));
        mute.onTriggered = [self, channelId, muted] {
            if (self)
                fireAndForget(self->toggleMute(channelId, muted), menu_texts::kMute);
        };
        panel.addItem(std::move(mute));
    };
    QCoro::Task<QVariant> shown = showCustomContextMenu(std::move(build), this, globalPos);
    co_await std::move(shown);
}

namespace {

// Clears a server's unread count on the server, then, while `menu` is still there and the same
// user signed in, in the provider; throws on failure.
QCoro::Task<> clearUnread(QString channelId, QPointer<Menu> menu) {
    const SessionGuard<Menu> guard(menu.data(), AppContext::current().session());
    ChannelUnreadApi unreadApi(ApiService::instance());
    co_await unreadApi.clearChannelUnread(channelId);
    if (!guard)
        co_return;
    if (auto* unread = AppContext::current().find<ChannelUnreadProvider>())
        unread->clearChannelUnread(channelId);
}

} // namespace

QCoro::Task<> Menu::markRead(QString channelId) {
    QPointer<Menu> self(this);
    try {
        co_await clearUnread(channelId, self);
    } catch (...) {
        if (self)
            ToastManager::showError(menu_texts::kActionFailed + exceptionText(std::current_exception()));
    }
}

QCoro::Task<> Menu::toggleMute(QString channelId, bool muted) {
    QPointer<Menu> self(this);
    try {
        ChannelMuteApi muteApi(ApiService::instance());
        if (muted) {
            co_await muteApi.cancelMute(channelId);
        } else {
            // Muting also reads the server: its count would only be noise now.
            co_await muteApi.setMute(channelId);
            co_await clearUnread(channelId, self);
        }
        if (!self)
            co_return;
        // The reload brings the new muted state.
        co_await ChannelProvider::loadChannelsWithContext(self);
    } catch (...) {
        if (self)
            ToastManager::showError(menu_texts::kActionFailed + exceptionText(std::current_exception()));
    }
}

QCoro::Task<> Menu::addServer() {
    QPointer<Menu> self(this);
    if (!isVisible())
        co_return;
    const bool created = co_await JoinChannelDialog::show(this);
    if (!created || !self)
        co_return;
    auto* channels = AppContext::current().find<ChannelProvider>();
    auto* unread = AppContext::current().find<ChannelUnreadProvider>();
    if (channels && unread)
        co_await channels->loadChannels(*unread);
}

} // namespace orvo
