#include "routes/route_observer.h"

#include "core/router_test_helpers.h"
#include "foundation/router/router.h"
#include "providers/cloud_server_provider.h"
#include "routes/app_route.h"
#include "support/test_context.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class RecordingStore : public CloudServerProvider {
public:
    QStringList calls;
    void disconnectAll() override {
        calls << "disconnectAll";
        CloudServerProvider::disconnectAll();
    }
    void resetServers() override {
        calls << "resetServers";
        CloudServerProvider::resetServers();
    }
};

class RouteObserverTest : public ::testing::Test {
protected:
    RouteObserverTest()
        : store(ctx->provide<CloudServerProvider>(std::make_unique<RecordingStore>())),
          router((test::signIn(ctx->provide<UserService>(std::make_unique<UserService>(ctx.context()))),
                  installAppRouter(ctx.context()))) {}

    test::TestContext ctx;
    RecordingStore& store;
    Router& router;
};

} // namespace

TEST_F(RouteObserverTest, LeavingTheCloudServerPagesCleansUpAfterOneLoopTurn) {
    EXPECT_EQ(&ctx->get<Navigator>(), static_cast<Navigator*>(&router));
    EXPECT_EQ(&installAppRouter(ctx.context()), &router); // installed once
    QSignalSpy changed(&store, &CloudServerProvider::changed);

    router.go("/cloud-server/manage/42/files");
    router.go("/store");
    EXPECT_TRUE(store.calls.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(store.calls, (QStringList{"disconnectAll", "resetServers"}));
    EXPECT_EQ(changed.size(), 1);
}

TEST_F(RouteObserverTest, EnteringOrMovingInsideDoesNothing) {
    for (const char* location :
         {"/store", "/cloud-server", "/cloud-server/select-game", "/cloud-server/manage/1",
          "/cloud-server/manage/2/console", "/cloud-server"}) {
        router.go(location);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(store.calls.isEmpty());
    // Leaving by a push counts like any other navigation.
    router.go("/cloud-server");
    router.push("/frp");
    QCoreApplication::processEvents();
    EXPECT_EQ(store.calls.size(), 2);
}
