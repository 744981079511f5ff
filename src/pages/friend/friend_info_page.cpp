#include "pages/friend/friend_info_page.h"

#include "app/app_context.h"
#include "foundation/navigator.h"
#include "pages/friend/texts.h"
#include "providers/unread_provider.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/friend/friend_tab_bar.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace orvo {

namespace t = friend_texts;

namespace {

const QString kRequestTab = QStringLiteral("request");

QList<FriendTabBar::Tab> friendTabs() {
    return {
        {QStringLiteral("online"), t::kTabOnline, std::nullopt, 10},
        {QStringLiteral("all"), t::kTabAll, AccountIcon::Group, 16},
        {kRequestTab, t::kTabRequest, AccountIcon::PersonAdd, 16},
        {QStringLiteral("blacklist"), t::kTabBlacklist, AccountIcon::Block, 16},
        {QStringLiteral("add"), t::kTabAdd, AccountIcon::AddCircle, 16},
    };
}

} // namespace

FriendInfoPage::FriendInfoPage(QWidget* child, const QString& activeTab, QWidget* parent)
    : QWidget(parent), m_currentTab(activeTab), m_tabBar(new FriendTabBar(friendTabs())), m_child(child) {
    setObjectName(QStringLiteral("FriendInfoPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The tabs scroll sideways when the window is narrow.
    m_tabScroll = new QScrollArea(this);
    m_tabScroll->setFrameShape(QFrame::NoFrame);
    m_tabScroll->setFixedHeight(FriendTabBar::kHeight);
    m_tabScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabScroll->setWidgetResizable(false);
    m_tabScroll->viewport()->setAutoFillBackground(false);
    m_tabScroll->setWidget(m_tabBar);
    m_tabBar->resize(m_tabBar->sizeHint());
    column->addWidget(m_tabScroll);
    if (m_child) {
        m_child->setParent(this);
        column->addWidget(m_child, 1);
    } else {
        column->addStretch(1);
    }
    m_tabBar->setCurrentTab(m_currentTab);
    connect(m_tabBar, &FriendTabBar::tabClicked, this, [](const QString& tab) {
        if (Navigator* navigator = AppContext::current().find<Navigator>())
            navigator->go(tabLocation(tab));
    });
    if (auto* unread = AppContext::current().find<UnreadProvider>())
        connect(unread, &Notifier::changed, this, &FriendInfoPage::refreshBadge);
    refreshBadge();
    followTheme(this);
}

QString FriendInfoPage::tabLocation(const QString& tab) {
    return QStringLiteral("/friend/friend-info/") + tab;
}

void FriendInfoPage::setActiveTab(const QString& activeTab) {
    if (activeTab == m_currentTab)
        return;
    m_currentTab = activeTab;
    m_tabBar->setCurrentTab(activeTab);
    m_tabBar->resize(m_tabBar->sizeHint());
}

void FriendInfoPage::refreshBadge() {
    const auto* unread = AppContext::current().find<UnreadProvider>();
    m_tabBar->setBadge(kRequestTab, unread ? unread->friendRequestUnread() : 0);
    m_tabBar->resize(m_tabBar->sizeHint());
}

void FriendInfoPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ThemeHelper::backgroundColor());
}

} // namespace orvo
