#include "friend/friend_fixture.h"
#include "pages/friend/black_list_page.h"
#include "pages/friend/friend_grid_page.h"
#include "pages/friend/friend_info_page.h"
#include "pages/friend/friend_request_page.h"
#include "services/unread_ws_handler.h"
#include "services/websocket_service.h"
#include "support/fake_push_server.h"
#include "widgets/friend/friend_tab_bar.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

class FriendCentreTest : public test::FriendFixture {};

} // namespace

TEST(FriendGrids, ColumnsForTheWidth) {
    const struct {
        int width;
        int friends;   // and the blacklist: width / 372 rounded up
        int skeleton;  // width / 260 rounded down, 1 to 3
        int requests;  // width / 225 rounded down, 1 to 4
    } cases[] = {
        {0, 1, 1, 1},       {200, 1, 1, 1},  {371, 1, 1, 1},   {372, 1, 1, 1},   {373, 2, 1, 1},
        {700, 2, 2, 3},     {750, 3, 2, 3},  {800, 3, 3, 3},   {1200, 4, 3, 4},  {2400, 7, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(FriendGridPage::columnsFor(c.width), c.friends);
        EXPECT_EQ(BlackListPage::columnsFor(c.width), c.friends);
        EXPECT_EQ(FriendGridPage::skeletonColumnsFor(c.width), c.skeleton);
        EXPECT_EQ(FriendRequestPage::columnsFor(c.width), c.requests);
    }
}

TEST_F(FriendCentreTest, TabsFollowTheRouteAndClicksNavigate) {
    auto* page = show(new FriendInfoPage(new QWidget, QStringLiteral("online")));
    FriendTabBar* bar = page->tabBar();
    EXPECT_EQ(bar->currentTab(), "online");
    QStringList labels;
    for (const FriendTabBar::Tab& tab : bar->tabs())
        labels << tab.label;
    EXPECT_EQ(labels, (QStringList{"在线", "全部", "请求", "黑名单", "添加好友"}));
    page->setActiveTab(QStringLiteral("blacklist"));
    EXPECT_EQ(bar->currentTab(), "blacklist");
    // The selected tab navigates again too.
    for (const char* tab : {"add", "blacklist"}) {
        const QPoint at = bar->tabRect(QString::fromLatin1(tab)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &release);
    }
    EXPECT_EQ(navigator->locations, (QStringList{"/friend/friend-info/add", "/friend/friend-info/blacklist"}));
}

TEST_F(FriendCentreTest, APushedRequestCountRedrawsTheBadge) {
    test::FakePushServer server;
    ASSERT_TRUE(server.listen());
    ctx->mutableConfig().wsUrl = server.url();
    auto& ws = ctx->provide<WebSocketService>(std::make_unique<WebSocketService>(ctx.context()));
    ws.setSessionSource(SessionSource::fixed(QStringLiteral("t-1"), QStringLiteral("7")));
    setupUnreadWebSocketHandlers(*unread, ws, ctx.context());
    ws.connect();
    ASSERT_TRUE(test::waitUntil([&] { return ws.isConnected(); }));

    auto* page = show(new FriendInfoPage(new QWidget, QStringLiteral("request")));
    EXPECT_EQ(page->tabBar()->badgeText(), "");
    EXPECT_TRUE(page->tabBar()->badgeRect().isEmpty());
    const struct {
        int count;
        const char* badge;
    } cases[] = {{3, "3"}, {99, "99"}, {100, "99+"}, {0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        server.sendText(QStringLiteral(R"({"type":"friend_ask_unread","body":{"unreadCount":%1}})").arg(c.count));
        ASSERT_TRUE(test::waitUntil([&] { return unread->friendRequestUnread() == c.count; }));
        EXPECT_EQ(page->tabBar()->badgeText(), c.badge);
        EXPECT_EQ(page->tabBar()->badgeRect().isEmpty(), c.count == 0);
    }
}
