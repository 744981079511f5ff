#include "core/router_test_helpers.h"
#include "foundation/router/router.h"
#include "foundation/router/router_error_page.h"
#include "foundation/router/texts.h"
#include "providers/cloud_server_provider.h"
#include "routes/app_route.h"
#include "routes/auth_guard.h"
#include "services/channel/member_list_service.h"
#include "services/game/game_room_preference_service.h"
#include "support/test_context.h"
#include "widgets/placeholder_page.h"

#include <gtest/gtest.h>

using namespace orvo;

TEST(RouteTable, TabFromPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"/friend/friend-info/online", "online"},
        {"/friend/friend-info/all", "all"},
        {"/friend/friend-info/request", "request"},
        {"/friend/friend-info/blacklist", "blacklist"},
        {"/friend/friend-info/add", "add"},
        {"/friend/friend-info", "online"},
        {"/friend", "online"},
        {"", "online"},
        // The first listed tab the path contains wins, wherever it is.
        {"/x/all/online", "online"},
        {"/friend/friend-info/allies", "all"},
        {"/friend/address", "add"},
    };
    for (const auto& [path, tab] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(_getTabFromPath(path), tab);
    }
}

TEST(RouteTable, CategoryFromPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"/games/hot-game", "hot-game"},
        {"/games/search-game", "search-game"},
        {"/games/12", "12"},
        {"/games/12/x", "12"},
        {"/games/rooms/5", "rooms"},
        {"/games/", "hot-game"},
        {"/games", "hot-game"},
        {"/store", "hot-game"},
        {"/x/hot-game/games/3", "hot-game"},
        {"/a/games/7", "7"},
    };
    for (const auto& [path, category] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(_getCategoryFromPath(path), category);
    }
}

namespace {

const char* const kAbsent = "<absent>";

struct Expect {
    const char* page;
    const char* argument;
    const char* value; // kAbsent: the argument was not given
};

struct WalkCase {
    QString location;
    QVariant extra;
    QString finalLocation;
    QString view;
    std::vector<Expect> arguments;
};

QVariantMap map(std::initializer_list<std::pair<QString, QVariant>> entries) {
    QVariantMap m;
    for (const auto& [k, v] : entries)
        m.insert(k, v);
    return m;
}

std::vector<WalkCase> signedInWalk() {
    const char* home = "AppShell|FriendPage|friendPlaceholder FriendInfoPage|OnlineFriendPage";
    const QString shellOfServer = "AppShell|CloudServerPage ServerManagePage|";
    std::vector<WalkCase> cases = {
        {"/", {}, kHomeLocation, home, {{"FriendInfoPage", "activeTab", "online"}}},
        {"/login", {}, kHomeLocation, home, {}},
        {"/register", {}, kHomeLocation, home, {}},
        {"/friend", {}, "/friend", "AppShell|FriendPage|friendPlaceholder", {}},
        {"/friend/friend-info", {}, kHomeLocation, home, {}},
        {"/friend/friend-info/all",
         {},
         "/friend/friend-info/all",
         "AppShell|FriendPage|friendPlaceholder FriendInfoPage|AllFriendPage",
         {{"FriendInfoPage", "activeTab", "all"}}},
        {"/friend/friend-info/request",
         {},
         "/friend/friend-info/request",
         "AppShell|FriendPage|friendPlaceholder FriendInfoPage|FriendRequestPage",
         {{"FriendInfoPage", "activeTab", "request"}}},
        {"/friend/friend-info/blacklist",
         {},
         "/friend/friend-info/blacklist",
         "AppShell|FriendPage|friendPlaceholder FriendInfoPage|BlackListPage",
         {{"FriendInfoPage", "activeTab", "blacklist"}}},
        {"/friend/friend-info/add",
         {},
         "/friend/friend-info/add",
         "AppShell|FriendPage|friendPlaceholder FriendInfoPage|AddFriendPage",
         {{"FriendInfoPage", "activeTab", "add"}}},
        {"/friend/session-item/s%2F1",
         map({{"id", "s/1"}}),
         "/friend/session-item/s%2F1",
         "AppShell|FriendPage|friendPlaceholder SessionItemPage",
         {{"SessionItemPage", "sessionId", "s/1"}, {"SessionItemPage", "session", kAbsent}}},
        {"/hot-channel", {}, "/hot-channel", "AppShell|HotChannelPage", {}},
        {"/frp", {}, "/frp", "AppShell|FrpPage", {}},
        {"/cloud-server", {}, "/cloud-server", "AppShell|CloudServerPage", {}},
        {"/cloud-server/select-game",
         {},
         "/cloud-server/select-game",
         "AppShell|CloudServerPage SelectGamePage",
         {}},
        {"/cloud-server/select-package/7/%E9%A5%A5%E8%8D%92",
         {},
         "/cloud-server/select-package/7/%E9%A5%A5%E8%8D%92",
         "AppShell|CloudServerPage SelectPackagePage",
         {{"SelectPackagePage", "gameId", "7"}, {"SelectPackagePage", "gameName", "饥荒"}}},
        {"/cloud-server/manage/42",
         {},
         "/cloud-server/manage/42/dashboard",
         "AppShell|CloudServerPage ServerManagePage|ServerDashboardPage",
         {{"ServerManagePage", "serverId", "42"}, {"ServerDashboardPage", "serverId", "42"}}},
        {"/cloud-server/manage/a%20b",
         {},
         "/cloud-server/manage/a%20b/dashboard",
         "AppShell|CloudServerPage ServerManagePage|ServerDashboardPage",
         {{"ServerDashboardPage", "serverId", "a b"}}},
        {"/cloud-server/manage/42/tutorial",
         {},
         "/cloud-server/manage/42/tutorial",
         "AppShell|CloudServerPage ServerManagePage|TutorialPage",
         {{"ServerManagePage", "serverId", "42"}, {"TutorialPage", "serverId", kAbsent}}},
        {"/games/hot-game",
         map({{"className", "热门游戏"}}),
         "/games/hot-game",
         "AppShell|GamePage|HotGamePage",
         {{"GamePage", "category", "hot-game"}, {"HotGamePage", "className", "热门游戏"}}},
        {"/games/search-game",
         map({{"className", "搜索"}, {"search", "饥荒"}}),
         "/games/search-game",
         "AppShell|GamePage|CategoryGamePage",
         {{"GamePage", "category", "search-game"},
          {"CategoryGamePage", "classId", "search-game"},
          {"CategoryGamePage", "className", "搜索"},
          {"CategoryGamePage", "search", "饥荒"}}},
        {"/games/12",
         map({{"className", "射击"}}),
         "/games/12",
         "AppShell|GamePage|CategoryGamePage",
         {{"GamePage", "category", "12"},
          {"CategoryGamePage", "className", "射击"},
          {"CategoryGamePage", "search", kAbsent}}},
        // The extra map is required by its callers; without one the page still opens with defaults.
        {"/games/12",
         {},
         "/games/12",
         "AppShell|GamePage|CategoryGamePage",
         {{"CategoryGamePage", "className", ""}}},
        {"/games/rooms/5",
         {},
         "/games/rooms/5",
         "AppShell|GameRoomsPage",
         {{"GameRoomsPage", "gameId", "5"},
          {"GameRoomsPage", "gameTitle", "未知游戏"},
          {"GameRoomsPage", "gameClassId", ""},
          {"GameRoomsPage", "gameClassName", ""}}},
        {"/games/rooms/5",
         map({{"gameTitle", "饥荒"}, {"gameClassId", "3"}, {"gameClassName", "生存"}}),
         "/games/rooms/5",
         "AppShell|GameRoomsPage",
         {{"GameRoomsPage", "gameTitle", "饥荒"},
          {"GameRoomsPage", "gameClassId", "3"},
          {"GameRoomsPage", "gameClassName", "生存"}}},
        {"/games/room-detail/9",
         {},
         "/games/room-detail/9",
         "AppShell|RoomDetailPage",
         {{"RoomDetailPage", "roomId", "9"}}},
        {"/channel/c1/s1",
         {},
         "/channel/c1/s1",
         "AppShell|ChannelPage|TextChannelPage",
         {{"TextChannelPage", "channelId", "c1"}, {"TextChannelPage", "subChannel", "s1"}}},
        {"/channel/c1",
         {},
         "/channel/c1/",
         "AppShell|ChannelPage|TextChannelPage",
         {{"TextChannelPage", "subChannel", ""}}},
        {"/store", {}, "/store", "AppShell|StorePage", {}},
        {"/invite/abc", {}, "/invite/abc", "ChannelInvitePage", {{"ChannelInvitePage", "code", "abc"}}},
        {"/nowhere", {}, "/nowhere", "RouterErrorPage", {}},
        {"/channel/c1/s1/x", {}, "/channel/c1/s1/x", "RouterErrorPage", {}},
        {"/invite/", {}, "/invite/", "RouterErrorPage", {}},
    };
    const std::pair<const char*, const char*> managePages[] = {
        {"console", "ServerConsolePage"},
        {"files", "ServerFilesPage"},
        {"workshop", "WorkshopPage"},
        {"database", "ServerDatabasePage"},
        {"backup", "ServerBackupPage"},
        {"port", "ServerPortPage"},
        {"launch-settings", "ServerLaunchSettingsPage"},
        {"game-settings", "ServerGameSettingsPage"},
        {"dst-settings", "DSTSettingsPage"},
        {"reinstall", "ServerReinstallPage"},
        {"upgrade", "ServerUpgradePage"},
        {"renewal", "ServerRenewalPage"},
    };
    for (const auto& [page, cls] : managePages) {
        const QString location = QStringLiteral("/cloud-server/manage/42/") + page;
        cases.push_back({location, {}, location, shellOfServer + QString(cls), {{cls, "serverId", "42"}}});
    }
    return cases;
}

// What a page was built with: a stand-in's argument, or a built page's property of that name
// (an invalid property value: not given).
std::optional<QString> argumentOf(QWidget* page, const char* name) {
    if (auto* placeholder = qobject_cast<PlaceholderPage*>(page))
        return placeholder->argument(QString::fromUtf8(name));
    const QVariant value = page->property(name);
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

void walk(const std::vector<WalkCase>& cases) {
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.location.toStdString());
        Router router(appRoutes(), &AuthGuard::guard);
        router.go(c.location, c.extra);
        std::unique_ptr<QWidget> view(router.createView());
        EXPECT_EQ(router.currentLocation().toStdString(), c.finalLocation.toStdString());
        EXPECT_EQ(test::describeView(*router.view()).toStdString(), c.view.toStdString());
        for (const Expect& e : c.arguments) {
            SCOPED_TRACE(std::string(e.page) + "." + e.argument);
            QWidget* page = test::findPage(*router.view(), e.page);
            ASSERT_TRUE(page);
            const std::optional<QString> value = argumentOf(page, e.argument);
            EXPECT_EQ(value ? value->toStdString() : kAbsent, e.value);
        }
    }
}

} // namespace

TEST(RouteTable, WalkSignedIn) {
    test::TestContext ctx;
    test::provideOfflineApi(ctx);
    auto& users = ctx->provide<UserService>(std::make_unique<UserService>(ctx.context()));
    test::signIn(users);
    ctx->provide<MemberListService>(std::make_unique<MemberListService>(ctx.preferences()));
    ctx->provide<GameRoomPreferenceService>(std::make_unique<GameRoomPreferenceService>(ctx.preferences()));
    ctx->provide<CloudServerProvider>(std::make_unique<CloudServerProvider>()); // the home lists its servers
    walk(signedInWalk());
}

TEST(RouteTable, OneTextChannelPagePerServer) {
    test::TestContext ctx;
    test::provideOfflineApi(ctx);
    auto& users = ctx->provide<UserService>(std::make_unique<UserService>(ctx.context()));
    test::signIn(users);
    ctx->provide<MemberListService>(std::make_unique<MemberListService>(ctx.preferences()));
    Router router(appRoutes(), &AuthGuard::guard);
    router.go("/channel/c1/s1");
    std::unique_ptr<QWidget> view(router.createView());
    QWidget* first = test::findPage(*router.view(), "TextChannelPage");
    ASSERT_TRUE(first);
    router.go("/channel/c1/s2");
    EXPECT_EQ(test::findPage(*router.view(), "TextChannelPage"), first) << "updated in place";
    EXPECT_EQ(first->property("subChannel").toString(), "s2");
    router.go("/channel/c2/s7");
    QWidget* other = test::findPage(*router.view(), "TextChannelPage");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->property("channelId").toString(), "c2");
}

TEST(RouteTable, WalkSignedOut) {
    test::TestContext ctx;
    test::provideOfflineApi(ctx);
    ctx->provide<UserService>(std::make_unique<UserService>(ctx.context()));
    walk({
        {"/", {}, "/login", "LoginPage", {}},
        {"/login?code=x", {}, "/login?code=x", "LoginPage", {}},
        {"/store", {}, "/login", "LoginPage", {}},
        {"/cloud-server/manage/42", {}, "/login", "LoginPage", {}},
        {"/invite/abc", {}, "/invite/abc", "ChannelInvitePage", {{"ChannelInvitePage", "code", "abc"}}},
        {"/register", {}, "/register", "RouterErrorPage", {}},
        {"/forget-password", {}, "/forget-password", "RouterErrorPage", {}},
    });
}
