#include "pages/channel/hot_channel_page.h"

#include "api/channel/channel_hot_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "foundation/url_encoding.h"
#include "pages/channel/hot_channel_card_skeleton.h"
#include "pages/channel/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/translations.h"
#include "widgets/channel/channel_preview_card.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/flow_layout.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/theme_watch.h"
#include "widgets/scroll_column.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo {

namespace t = channel_page_texts;

HotChannelPage::HotChannelPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HotChannelPage"));
    setAutoFillBackground(true);
    followTheme(this, [this] {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, ThemeHelper::backgroundColor());
        setPalette(palette);
    });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const ScrollColumn scroll = makeScrollColumn(this);
    outer->addWidget(scroll.area);
    QVBoxLayout* column = scroll.column;
    column->setContentsMargins(20, 10, 20, 10);

    column->addSpacing(50);
    auto* title = new ThemedLabel(
        Translations::t(t::kHotTitle), [] { return ThemeHelper::textColor(); }, 24, scroll.content,
        QFont::Bold);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addSpacing(24);

    m_search = new AppTextField(scroll.content);
    m_search->setObjectName(QStringLiteral("hotSearch"));
    m_search->setHintText(Translations::t(t::kHotSearchHint));
    m_search->setFixedSize(510, 42);
    column->addWidget(m_search, 0, Qt::AlignHCenter);
    column->addSpacing(32);

    m_skeleton = new HotChannelCardSkeleton(scroll.content);
    column->addWidget(m_skeleton);
    m_empty = new ThemedLabel(
        t::kHotEmpty, [] { return ThemeHelper::withOpacity(ThemeHelper::textColor(), 179 / 255.0); }, 16,
        scroll.content);
    m_empty->setObjectName(QStringLiteral("hotEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    column->addWidget(m_empty);
    m_cardHost = new QWidget(scroll.content);
    m_flow = new FlowLayout(m_cardHost, 20, 20);
    m_flow->setRowsCentered(true);
    column->addWidget(m_cardHost);
    column->addSpacing(40);
    column->addStretch(1);

    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(kSearchDelay);
    connect(&m_searchTimer, &QTimer::timeout, this, &HotChannelPage::loadServers);
    connect(m_search, &AppTextField::changed, this, &HotChannelPage::onSearchChanged);

    showServers();
    loadServers();
}

HotChannelPage::~HotChannelPage() = default;

QList<ChannelPreviewCard*> HotChannelPage::cards() const {
    return m_cardHost->findChildren<ChannelPreviewCard*>(Qt::FindDirectChildrenOnly);
}

void HotChannelPage::onSearchChanged() {
    m_searchTimer.start(); // a restart cancels the pending one
}

void HotChannelPage::loadServers() {
    const QString text = m_search->text().trimmed();
    setLoading(true);
    fireAndForget(fetch(text.isEmpty() ? std::nullopt : std::optional<QString>(text)),
                  QStringLiteral("加载推荐服务器"));
}

QCoro::Task<> HotChannelPage::fetch(std::optional<QString> keyword) {
    Guard<HotChannelPage> guard(this, m_generation);
    try {
        ChannelHotApi api(ApiService::instance());
        QList<ChannelHotChannel> servers = co_await api.getHotChannels(std::move(keyword));
        if (!guard)
            co_return;
        m_servers = std::move(servers);
        setLoading(false);
    } catch (const std::exception& e) {
        // The API client has shown its error; the previous list stays.
        diag(QStringLiteral("加载推荐服务器失败: ") + QString::fromUtf8(e.what()));
        if (guard)
            setLoading(false);
    }
}

void HotChannelPage::setLoading(bool loading) {
    m_loading = loading;
    showServers();
}

void HotChannelPage::showServers() {
    while (QLayoutItem* item = m_flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_skeleton->setVisible(m_loading);
    m_empty->setVisible(!m_loading && m_servers.isEmpty());
    m_cardHost->setVisible(!m_loading && !m_servers.isEmpty());
    if (m_loading)
        return;
    for (const ChannelHotChannel& server : std::as_const(m_servers)) {
        ChannelPreviewCard::Content content;
        content.icon = server.icon;
        content.name = server.name;
        content.background = server.background;
        content.badges = server.channelBadges.value_or(QList<ChannelBadge>());
        content.level = server.level;
        content.introduction = server.introduce;
        content.backgroundColors = server.backgroundColor.value_or(QStringList());
        content.fontColor = server.backgroundFontColor.value_or(QString());
        content.onlineCount = server.channelOnlineUserNum;
        content.memberCount = server.channelUserNum;
        // Navigate once the click is over: the route change may take the page and its cards away.
        const auto open = [this, server] {
            QTimer::singleShot(0, this, [this, server] { goToServer(server); });
        };
        m_flow->addWidget(
            new ChannelPreviewCard(std::move(content), kCardWidth, kCardHeight, open, m_cardHost));
    }
}

void HotChannelPage::goToServer(const ChannelHotChannel& server) {
    if (!server.defaultChannel || server.defaultChannel->isEmpty())
        return;
    Navigator* navigator = AppContext::hasCurrent() ? AppContext::current().find<Navigator>() : nullptr;
    if (!navigator || !navigator->hasScreen())
        return;
    navigator->go(QStringLiteral("/channel/") + apiPathSegment(server.channelId) + u'/' +
                  apiPathSegment(*server.defaultChannel));
}

} // namespace orvo
