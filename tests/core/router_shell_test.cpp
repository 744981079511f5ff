#include "core/router_test_helpers.h"
#include "foundation/router/router.h"
#include "pages/app_shell.h"
#include "pages/friend/friend_info_page.h"
#include "pages/friend/session_item_page.h"
#include "providers/cloud_server_provider.h"
#include "routes/app_route.h"
#include "routes/auth_guard.h"
#include "services/game/game_room_preference_service.h"
#include "support/test_context.h"
#include "widgets/menu/menu.h"
#include "widgets/title_bar.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class RouterShellTest : public ::testing::Test {
protected:
    RouterShellTest() {
        test::provideOfflineApi(ctx);
        test::signIn(ctx->provide<UserService>(std::make_unique<UserService>(ctx.context())));
        ctx->provide<GameRoomPreferenceService>(
            std::make_unique<GameRoomPreferenceService>(ctx.preferences()));
        // The cloud-server home lists the store's servers (none here: the API is offline).
        ctx->provide<CloudServerProvider>(std::make_unique<CloudServerProvider>());
        view.reset(router.createView());
        view->resize(1280, 720);
    }

    QString shown() const { return test::describeView(*router.view()); }
    QWidget* page(const char* name) const { return test::findPage(*router.view(), name); }
    Menu* menu() const { return static_cast<AppShell*>(page("AppShell"))->menu(); }

    test::TestContext ctx;
    Router router{appRoutes(), &AuthGuard::guard};
    std::unique_ptr<QWidget> view;
};

} // namespace

TEST_F(RouterShellTest, FriendPagesKeepTheirParentsBuilt) {
    EXPECT_EQ(router.currentLocation(), kHomeLocation);
    EXPECT_EQ(shown(), "AppShell|FriendPage|friendPlaceholder FriendInfoPage|OnlineFriendPage");
    EXPECT_EQ(menu()->location(), kHomeLocation);
    QPointer<QWidget> shell = page("AppShell"), friends = page("FriendPage"),
                      placeholder = page("friendPlaceholder");
    QPointer<QWidget> tabs = page("FriendInfoPage"), online = page("OnlineFriendPage");
    EXPECT_TRUE(online->isVisibleTo(view.get()));
    EXPECT_FALSE(placeholder->isVisibleTo(view.get()));

    // Another tab: the tab shell is updated in place, only the tab page is replaced.
    router.go("/friend/friend-info/all");
    test::flushDeletes();
    EXPECT_EQ(shown(), "AppShell|FriendPage|friendPlaceholder FriendInfoPage|AllFriendPage");
    EXPECT_EQ(page("FriendInfoPage"), tabs);
    EXPECT_EQ(static_cast<FriendInfoPage*>(tabs.data())->activeTab(), "all");
    EXPECT_EQ(menu()->location(), "/friend/friend-info/all");
    EXPECT_TRUE(online.isNull());

    // A conversation lies over the "/friend" placeholder, which stays built beneath it.
    router.go("/friend/session-item/s1");
    test::flushDeletes();
    EXPECT_EQ(shown(), "AppShell|FriendPage|friendPlaceholder SessionItemPage");
    EXPECT_TRUE(tabs.isNull());
    EXPECT_EQ(page("friendPlaceholder"), placeholder);
    QPointer<QWidget> first = page("SessionItemPage");
    // The same session keeps its page; another session builds a fresh one.
    router.go("/friend/session-item/s1", QVariant(1));
    EXPECT_EQ(page("SessionItemPage"), first);
    router.go("/friend/session-item/s2");
    test::flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(static_cast<SessionItemPage*>(page("SessionItemPage"))->sessionId(), "s2");

    // Popping returns to the parent's location with the parent page as it was.
    ASSERT_TRUE(router.canPop());
    router.pop();
    test::flushDeletes();
    EXPECT_EQ(router.currentLocation(), "/friend");
    EXPECT_EQ(shown(), "AppShell|FriendPage|friendPlaceholder");
    EXPECT_EQ(page("friendPlaceholder"), placeholder);
    EXPECT_FALSE(router.canPop());
    EXPECT_EQ(page("AppShell"), shell);
    EXPECT_EQ(page("FriendPage"), friends);
}

TEST_F(RouterShellTest, CloudServerPagesStackAndPop) {
    router.go("/cloud-server");
    QPointer<QWidget> home = page("CloudServerPage"), shell = page("AppShell");
    router.go("/cloud-server/select-game");
    EXPECT_EQ(shown(), "AppShell|CloudServerPage SelectGamePage");
    EXPECT_EQ(page("CloudServerPage"), home);

    // The picker's back action pops it.
    auto* back = page("SelectGamePage")->findChild<QWidget*>(QStringLiteral("backButton"));
    ASSERT_TRUE(back);
    QTest::mouseClick(back, Qt::LeftButton);
    test::flushDeletes();
    EXPECT_EQ(router.currentLocation(), "/cloud-server");
    EXPECT_EQ(shown(), "AppShell|CloudServerPage");
    EXPECT_EQ(page("CloudServerPage"), home);

    router.go("/cloud-server/select-package/3/x");
    auto* packageBack = page("SelectPackagePage")->findChild<QWidget*>(QStringLiteral("backButton"));
    ASSERT_TRUE(packageBack);
    QTest::mouseClick(packageBack, Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), "/cloud-server/select-game");

    router.go("/cloud-server/manage/42");
    EXPECT_EQ(router.currentLocation(), "/cloud-server/manage/42/dashboard");
    QPointer<QWidget> manage42 = page("ServerManagePage");
    router.go("/cloud-server/manage/42/tutorial");
    EXPECT_EQ(page("ServerManagePage"), manage42);
    router.go("/cloud-server/manage/43/console");
    test::flushDeletes();
    EXPECT_TRUE(manage42.isNull());
    EXPECT_EQ(page("CloudServerPage"), home);

    // Out of the management shell: back to the cloud-server home, still the same page.
    router.pop();
    EXPECT_EQ(router.currentLocation(), "/cloud-server");
    EXPECT_EQ(page("CloudServerPage"), home);
    EXPECT_EQ(page("AppShell"), shell);
}

TEST_F(RouterShellTest, ShellOnlyAroundShellRoutes) {
    QPointer<QWidget> shell = page("AppShell");
    auto* appShell = static_cast<AppShell*>(shell.data());
    EXPECT_EQ(appShell->menu()->width(), Menu::kWidth);
    EXPECT_EQ(appShell->titleBar()->height(), TitleBar::kHeight);
    // The routed page takes the rest of the shell, right of the menu and under the title bar.
    view->show();
    QWidget* content = appShell->child();
    EXPECT_EQ(content->geometry(),
              QRect(Menu::kWidth, TitleBar::kHeight, 1280 - Menu::kWidth, 720 - TitleBar::kHeight));

    router.go("/invite/abc");
    test::flushDeletes();
    EXPECT_EQ(shown(), "ChannelInvitePage");
    EXPECT_TRUE(shell.isNull());
    router.go("/store");
    EXPECT_EQ(shown(), "AppShell|StorePage");
    EXPECT_EQ(static_cast<AppShell*>(page("AppShell"))->menu()->location(), "/store");

    // Signing out sends every shell page to the login page, which has no shell either.
    test::runTask(UserService::instance().logout());
    router.go("/store");
    EXPECT_EQ(shown(), "LoginPage");
}

TEST_F(RouterShellTest, PushKeepsTheScreenBeneathBuilt) {
    router.go("/store");
    QSignalSpy changes(&router, &Router::locationChanged);
    QPointer<QWidget> store = page("StorePage");
    router.push("/games/room-detail/9");
    EXPECT_EQ(router.view()->layerCount(), 2);
    EXPECT_EQ(shown(), "AppShell|RoomDetailPage");
    EXPECT_FALSE(store.isNull());
    EXPECT_EQ(router.currentLocation(), "/games/room-detail/9");
    ASSERT_TRUE(router.canPop());
    router.pop();
    test::flushDeletes();
    EXPECT_EQ(router.view()->layerCount(), 1);
    EXPECT_EQ(page("StorePage"), store);
    EXPECT_EQ(router.currentLocation(), "/store");

    router.replace("/frp");
    test::flushDeletes();
    EXPECT_TRUE(store.isNull());
    EXPECT_EQ(shown(), "AppShell|FrpPage");
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(changes.last().at(0).toString(), "/frp");

    // A pushed screen whose session has ended gives way to the login page when popped.
    router.push("/store");
    test::runTask(UserService::instance().logout());
    router.pop();
    EXPECT_EQ(router.currentLocation(), "/login");
}
