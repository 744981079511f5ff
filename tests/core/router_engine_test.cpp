#include "core/router_test_helpers.h"
#include "foundation/router/router.h"
#include "foundation/router/router_error_page.h"
#include "foundation/router/texts.h"
#include "support/diag_capture.h"

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

// A page that counts how often its route built one.
struct Counter {
    std::map<QString, int> built;
    PageBuilder page(const QString& name) {
        return [this, name](const RouteState& s) -> QWidget* {
            ++built[name];
            auto* w = new QLabel(s.location);
            w->setObjectName(name);
            return w;
        };
    }
};

} // namespace

TEST(RouterEngine, BuildsPagesOnlyWhenShown) {
    Counter counter;
    std::vector<Route> routes;
    routes.push_back(Route::page("/", counter.page("Root")));
    routes.push_back(Route::page("/a", counter.page("A")));
    routes.push_back(Route::page("/b/:id", counter.page("B")));
    Router router(std::move(routes));

    // Navigation before the view exists builds nothing; the view builds what is current.
    router.go("/a");
    EXPECT_FALSE(router.hasScreen());
    EXPECT_EQ(router.currentLocation(), "/a");
    EXPECT_TRUE(counter.built.empty());
    std::unique_ptr<QWidget> view(router.createView());
    EXPECT_TRUE(router.hasScreen());
    EXPECT_EQ(counter.built, (std::map<QString, int>{{"A", 1}}));

    router.go("/b/1");
    router.go("/b/1?x=2"); // same matched location: same page
    EXPECT_EQ(counter.built["B"], 1);
    router.go("/b/2");
    EXPECT_EQ(counter.built["B"], 2);
    EXPECT_EQ(counter.built.count("Root"), 0u);

    view.reset();
    EXPECT_FALSE(router.hasScreen());
    router.go("/a"); // no view: nothing to build, nothing breaks
    EXPECT_EQ(counter.built["A"], 1);
}

TEST(RouterEngine, FirstViewGoesToTheInitialLocation) {
    Counter counter;
    std::vector<Route> routes;
    routes.push_back(Route::page("/start", counter.page("Start")));
    Router router(std::move(routes), {}, Router::Options{"/start", 5});
    EXPECT_EQ(router.currentLocation(), "");
    std::unique_ptr<QWidget> view(router.createView());
    EXPECT_EQ(router.currentLocation(), "/start");
    EXPECT_EQ(test::describeView(*router.view()), "Start");
}

TEST(RouterEngine, NavigationFromAPageConstructorRunsAfterTheCurrentOne) {
    Counter counter;
    Router* self = nullptr;
    std::vector<Route> routes;
    routes.push_back(Route::page("/", counter.page("Root")));
    routes.push_back(Route::page("/forward", [&](const RouteState& s) -> QWidget* {
        s.router->go("/done");
        return counter.page("Forward")(s);
    }));
    routes.push_back(Route::page("/done", counter.page("Done")));
    Router router(std::move(routes));
    self = &router;
    std::unique_ptr<QWidget> view(router.createView());
    QSignalSpy changes(self, &Router::locationChanged);
    router.go("/forward");
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0].at(0).toString(), "/forward");
    EXPECT_EQ(changes[1].at(0).toString(), "/done");
    test::flushDeletes();
    EXPECT_EQ(test::describeView(*router.view()), "Done");
}

TEST(RouterEngine, FailuresShowTheErrorScreen) {
    Counter counter;
    std::vector<Route> routes;
    routes.push_back(Route::page("/", counter.page("Root")));
    routes.push_back(
        Route::page("/broken", [](const RouteState&) -> QWidget* { throw std::runtime_error("boom"); }));
    routes.push_back(
        Route::redirect("/loop", [](const RouteState&) { return std::optional<QString>("/loop2"); }));
    routes.push_back(
        Route::redirect("/loop2", [](const RouteState&) { return std::optional<QString>("/loop"); }));
    Router router(std::move(routes));
    std::unique_ptr<QWidget> view(router.createView());

    router.go("/nowhere?x=1");
    auto* error = qobject_cast<RouterErrorPage*>(router.view()->visiblePage());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason(), router_texts::kNotFound);
    EXPECT_EQ(error->location(), "/nowhere?x=1");
    EXPECT_EQ(router.currentLocation(), "/nowhere?x=1");
    EXPECT_FALSE(router.canPop());

    router.go("/loop");
    error = qobject_cast<RouterErrorPage*>(router.view()->visiblePage());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason(), router_texts::kRedirectLoop);

    test::DiagCapture diags;
    router.go("/broken");
    error = qobject_cast<RouterErrorPage*>(router.view()->visiblePage());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason(), router_texts::kRouteFailed);
    EXPECT_TRUE(diags.contains("boom"));

    // And the router still works afterwards.
    router.go("/");
    test::flushDeletes();
    EXPECT_EQ(test::describeView(*router.view()), "Root");
}

TEST(RouterEngine, PopWithNothingBeneathDoesNothing) {
    Counter counter;
    std::vector<Route> routes;
    routes.push_back(Route::page("/", counter.page("Root")));
    Router router(std::move(routes));
    std::unique_ptr<QWidget> view(router.createView());
    QSignalSpy changes(&router, &Router::locationChanged);
    router.pop();
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(router.currentLocation(), "/");
}
