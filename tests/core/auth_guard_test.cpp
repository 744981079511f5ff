#include "routes/auth_guard.h"

#include "core/router_test_helpers.h"
#include "foundation/router/route_match.h"
#include "foundation/router/texts.h"
#include "routes/app_route.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

class AuthGuardTest : public ::testing::Test {
protected:
    AuthGuardTest() : users(ctx->provide<UserService>(std::make_unique<UserService>(ctx.context()))) {}

    std::optional<QString> guardOf(const QString& location) {
        RouteMatch m;
        const LocationParts parts = splitLocation(location);
        m.location = location;
        m.path = parts.path;
        m.query = parts.query;
        return AuthGuard::guard(m.locationState());
    }

    test::TestContext ctx;
    UserService& users;
};

struct GuardCase {
    const char* location;
    std::optional<const char*> signedOut;
    std::optional<const char*> signedIn;
};

const GuardCase kGuardCases[] = {
    {"/login", std::nullopt, kHomeLocation},
    {"/login?code=abc", std::nullopt, kHomeLocation},
    {"/register", std::nullopt, kHomeLocation},
    {"/forget-password", std::nullopt, kHomeLocation},
    {"/invite/abc", std::nullopt, std::nullopt},
    {"/invite/abc?x=1", std::nullopt, std::nullopt},
    {"/invite", kLoginLocation, std::nullopt},
    {"/invitex/abc", kLoginLocation, std::nullopt},
    {"/login/", kLoginLocation, std::nullopt},
    {"/loginx", kLoginLocation, std::nullopt},
    {"/", kLoginLocation, std::nullopt},
    {"/store", kLoginLocation, std::nullopt},
    {"/friend/friend-info/online", kLoginLocation, std::nullopt},
    {"/cloud-server/manage/42/files", kLoginLocation, std::nullopt},
    {"/nowhere", kLoginLocation, std::nullopt},
};

std::optional<QString> expected(std::optional<const char*> target) {
    return target ? std::optional<QString>(QString::fromUtf8(*target)) : std::nullopt;
}

} // namespace

TEST_F(AuthGuardTest, SignedOutAndSignedInTables) {
    for (const GuardCase& c : kGuardCases) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(guardOf(c.location), expected(c.signedOut));
    }
    test::signIn(users);
    ASSERT_TRUE(users.isLoggedIn());
    for (const GuardCase& c : kGuardCases) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(guardOf(c.location), expected(c.signedIn));
    }
    // Right after the session ends, the login page is no longer redirected.
    test::runTask(users.logout());
    EXPECT_EQ(guardOf("/login"), std::nullopt);
    EXPECT_EQ(guardOf("/store"), QString(kLoginLocation));
}

TEST_F(AuthGuardTest, ResolvesThroughTheRouteTable) {
    const std::vector<Route> routes = appRoutes();
    auto resolve = [&](const QString& location) {
        return resolveLocation(routes, &AuthGuard::guard, location);
    };
    // Signed out.
    EXPECT_EQ(resolve("/").redirects, (QStringList{"/", "/login"}));
    EXPECT_EQ(resolve("/").leaf()->name(), "LoginPage");
    EXPECT_EQ(resolve("/store").location, "/login");
    const RouteMatch withQuery = resolve("/login?code=abc");
    EXPECT_EQ(withQuery.leaf()->name(), "LoginPage");
    EXPECT_EQ(withQuery.location, "/login?code=abc");
    EXPECT_EQ(withQuery.query, "code=abc");
    EXPECT_EQ(resolve("/invite/xyz").leaf()->name(), "ChannelInvitePage");
    EXPECT_EQ(resolve("/invite").location, "/login");
    // Public without a page: the error screen.
    const RouteMatch registerPage = resolve("/register");
    EXPECT_EQ(registerPage.error, router_texts::kNotFound);
    EXPECT_EQ(registerPage.location, "/register");

    test::signIn(users);
    const RouteMatch home = resolve("/");
    EXPECT_EQ(home.redirects, (QStringList{"/", "/login", kHomeLocation}));
    EXPECT_EQ(home.leaf()->name(), "OnlineFriendPage");
    EXPECT_EQ(resolve("/register").location, kHomeLocation);
    EXPECT_EQ(resolve("/login?code=abc").location, kHomeLocation);
    EXPECT_EQ(resolve("/invite/xyz").leaf()->name(), "ChannelInvitePage");
    EXPECT_EQ(resolve("/invite").error, router_texts::kNotFound);
}
