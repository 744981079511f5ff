#include "foundation/router/route_match.h"
#include "foundation/router/texts.h"
#include "support/diag_capture.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

Route page(const QString& path, const QString& name, std::vector<Route> children = {}) {
    return Route::page(
               path, [](const RouteState&) -> QWidget* { return new QWidget; }, std::move(children))
        .named(name);
}

Route shell(const QString& name, std::vector<Route> children) {
    return Route::shell([](const RouteState&, QWidget* child) -> QWidget* { return child; },
                        std::move(children))
        .named(name);
}

Redirect to(const QString& location) {
    return [location](const RouteState&) -> std::optional<QString> { return location; };
}

std::vector<Route> table() {
    std::vector<Route> t;
    t.push_back(Route::redirect("/", to("/home")));
    t.push_back(page("/home", "Home"));
    t.push_back(page("/users/:id", "User",
                     {page("posts/:postId", "Post"), Route::redirect("edit", [](const RouteState& s) {
                          return std::optional<QString>("/users/" + s.param("id") + "/posts/new");
                      })}));
    t.push_back(shell("Outer", {page("/a", "A", {shell("Inner", {page("x", "AX")})})}));
    t.push_back(page("/files/:name", "File"));
    t.push_back(Route::redirect("/loop1", to("/loop2")));
    t.push_back(Route::redirect("/loop2", to("/loop1")));
    t.push_back(Route::redirect("/self", to("/self")));
    t.push_back(Route::redirect("/chain/:n", [](const RouteState& s) {
        const int n = s.param("n").toInt();
        return std::optional<QString>(n > 0 ? "/chain/" + QString::number(n - 1) : "/home");
    }));
    t.push_back(page("/opt/:a/:b", "Opt").acceptingEmptyLastParameter());
    t.push_back(Route::group("/group", {page("inner", "GroupInner")}));
    return t;
}

QStringList names(const RouteMatch& m) {
    QStringList out;
    for (const RouteMatchEntry& e : m.entries)
        out << e.route->name();
    return out;
}

} // namespace

TEST(RouterMatch, LocationsGiveTheirRouteChainAndParameters) {
    const std::vector<Route> routes = table();
    struct Case {
        const char* location;
        QStringList chain;
        QMap<QString, QString> params;
        const char* matched;
        const char* pattern;
    };
    const Case cases[] = {
        {"/home", {"Home"}, {}, "/home", "/home"},
        {"/users/5", {"User"}, {{"id", "5"}}, "/users/5", "/users/:id"},
        {"/users/5/posts/9",
         {"User", "Post"},
         {{"id", "5"}, {"postId", "9"}},
         "/users/5/posts/9",
         "/users/:id/posts/:postId"},
        {"/a", {"Outer", "A"}, {}, "/a", "/a"},
        {"/a/x", {"Outer", "A", "Inner", "AX"}, {}, "/a/x", "/a/x"},
        {"/files/a%2Fb", {"File"}, {{"name", "a/b"}}, "/files/a%2Fb", "/files/:name"},
        {"/files/%E4%BD%A0%20x", {"File"}, {{"name", "你 x"}}, "/files/%E4%BD%A0%20x", "/files/:name"},
        {"/files/你", {"File"}, {{"name", "你"}}, "/files/你", "/files/:name"},
        {"/home?tab=1&x=2", {"Home"}, {}, "/home", "/home"},
        {"/home#top", {"Home"}, {}, "/home", "/home"},
        {"/opt/1/", {"Opt"}, {{"a", "1"}, {"b", ""}}, "/opt/1/", "/opt/:a/:b"},
        {"/group/inner", {"", "GroupInner"}, {}, "/group/inner", "/group/inner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        const std::optional<RouteMatch> m = matchLocation(routes, c.location);
        ASSERT_TRUE(m);
        EXPECT_EQ(names(*m), c.chain);
        EXPECT_EQ(m->params, c.params);
        EXPECT_EQ(m->matchedLocation(), c.matched);
        EXPECT_EQ(m->entries.back().fullPattern, c.pattern);
        EXPECT_EQ(m->location, c.location);
    }
    const std::optional<RouteMatch> q = matchLocation(routes, "/home?tab=1");
    EXPECT_EQ(q->path, "/home");
    EXPECT_EQ(q->query, "tab=1");
    // Shells see the whole matched location; a parent page route its own part.
    const std::optional<RouteMatch> nested = matchLocation(routes, "/a/x");
    EXPECT_EQ(nested->stateAt(0).matchedLocation, "/a/x");
    EXPECT_EQ(nested->stateAt(1).matchedLocation, "/a");
    EXPECT_EQ(nested->stateAt(3).param("missing"), "");
}

TEST(RouterMatch, UnknownShapesMatchNothing) {
    const std::vector<Route> routes = table();
    for (const char* location : {"/nope", "/users", "/users/5/other", "/home/", "/home/x", "/users//posts/1",
                                 "/opt//2", "/opt/1", "/group", "home", "/a/y", "/HOME"}) {
        SCOPED_TRACE(location);
        EXPECT_FALSE(matchLocation(routes, location));
    }
}

TEST(RouterMatch, EncodedSegmentsRoundTrip) {
    for (const QString& value : {QStringLiteral("a/b"), QStringLiteral("x?y#z"),
                                 QStringLiteral("饥荒 服务器"), QStringLiteral("100%")}) {
        SCOPED_TRACE(value.toStdString());
        const std::optional<RouteMatch> m = matchLocation(table(), "/files/" + encodePathSegment(value));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->params.value("name"), value);
    }
}

TEST(RouterResolve, RedirectsAreFollowedUpToTheBound) {
    const std::vector<Route> routes = table();
    const RouteMatch root = resolveLocation(routes, {}, "/");
    EXPECT_FALSE(root.isError());
    EXPECT_EQ(root.location, "/home");
    EXPECT_EQ(root.redirects, (QStringList{"/", "/home"}));

    const RouteMatch child = resolveLocation(routes, {}, "/users/3/edit");
    EXPECT_EQ(child.location, "/users/3/posts/new");
    EXPECT_EQ(child.params.value("postId"), "new");

    // Five redirects are followed; the sixth ends on the error screen.
    const RouteMatch five = resolveLocation(routes, {}, "/chain/4");
    EXPECT_FALSE(five.isError());
    EXPECT_EQ(five.location, "/home");
    EXPECT_EQ(five.redirects.size(), 6);
    const RouteMatch six = resolveLocation(routes, {}, "/chain/5");
    EXPECT_EQ(six.error, router_texts::kTooManyRedirects);
    EXPECT_EQ(six.location, "/chain/5");
    EXPECT_TRUE(six.entries.empty());
    EXPECT_EQ(resolveLocation(routes, {}, "/chain/1", {}, 1).error, router_texts::kTooManyRedirects);
}

TEST(RouterResolve, LoopsAndDeadEndsShowTheErrorScreen) {
    const std::vector<Route> routes = table();
    const RouteMatch loop = resolveLocation(routes, {}, "/loop1");
    EXPECT_EQ(loop.error, router_texts::kRedirectLoop);
    EXPECT_EQ(loop.location, "/loop1");
    EXPECT_EQ(loop.redirects, (QStringList{"/loop1", "/loop2"}));
    // A redirect to itself is no redirect, and a redirect-only route has nothing to show.
    EXPECT_EQ(resolveLocation(routes, {}, "/self").error, router_texts::kNotFound);
    const RouteMatch unknown = resolveLocation(routes, {}, "/nope?x=1", QVariant(3));
    EXPECT_EQ(unknown.error, router_texts::kNotFound);
    EXPECT_EQ(unknown.location, "/nope?x=1");
    EXPECT_EQ(unknown.extra, QVariant(3));
}

TEST(RouterResolve, GuardRunsForEveryLocationOnTheWay) {
    const std::vector<Route> routes = table();
    QStringList seen;
    const Redirect guard = [&](const RouteState& s) -> std::optional<QString> {
        seen << s.location;
        if (s.path == "/home")
            return QStringLiteral("/users/1");
        return std::nullopt;
    };
    const RouteMatch m = resolveLocation(routes, guard, "/?q=1", QVariant("extra"));
    EXPECT_EQ(m.location, "/users/1");
    EXPECT_EQ(m.extra, QVariant("extra"));
    EXPECT_EQ(seen, (QStringList{"/?q=1", "/home", "/users/1"}));
    EXPECT_EQ(m.redirects, (QStringList{"/?q=1", "/home", "/users/1"}));

    // Guard redirects count towards the bound and take part in loop detection.
    const Redirect bouncing = [](const RouteState& s) -> std::optional<QString> {
        return s.path == "/home" ? std::optional<QString>("/") : std::nullopt;
    };
    EXPECT_EQ(resolveLocation(routes, bouncing, "/home").error, router_texts::kRedirectLoop);

    const Redirect failing = [](const RouteState&) -> std::optional<QString> {
        throw std::runtime_error("boom");
    };
    test::DiagCapture diags;
    EXPECT_EQ(resolveLocation(routes, failing, "/home").error, router_texts::kRouteFailed);
    EXPECT_TRUE(diags.contains("boom"));
}

TEST(RouterPages, NavigatorsAndPopTargets) {
    const std::vector<Route> routes = table();
    auto stacks = [&](const char* location) {
        QStringList out;
        for (const NavigatorPlan& nav : pageStacks(*matchLocation(routes, location))) {
            QStringList pages;
            for (const PagePlan& p : nav)
                pages << p.route->name();
            out << pages.join(' ');
        }
        return out.join('|');
    };
    EXPECT_EQ(stacks("/users/5/posts/9"), "User Post");
    EXPECT_EQ(stacks("/a/x"), "Outer|A Inner|AX");
    EXPECT_EQ(stacks("/group/inner"), "GroupInner");

    EXPECT_EQ(popLocation(*matchLocation(routes, "/users/5/posts/9")), "/users/5");
    EXPECT_EQ(popLocation(*matchLocation(routes, "/a/x")), "/a");
    EXPECT_EQ(popLocation(*matchLocation(routes, "/home")), std::nullopt);
    EXPECT_EQ(popLocation(*matchLocation(routes, "/a")), std::nullopt);

    // Default keys: a page's matched location, a shell's constant.
    const auto nav = pageStacks(*matchLocation(routes, "/users/5/posts/9"));
    EXPECT_EQ(nav[0][0].key, "/users/5");
    EXPECT_EQ(nav[0][1].key, "/users/5/posts/9");
    EXPECT_EQ(pageStacks(*matchLocation(routes, "/a/x"))[0][0].key, "");
}
