// The self-update gate of start-up: the checking screen, the three outcomes of the check, and a
// start-up that an update stops before anything else of the client starts.
#include "app/main_app.h"
#include "app/startup.h"
#include "app/startup_update_gate.h"
#include "foundation/main_window.h"
#include "foundation/room_leave_prompt.h"
#include "os/installer_verifier.h"
#include "pages/updating_app.h"
#include "services/app_exit_service.h"
#include "services/platform/desktop/http_service.h"
#include "services/tray_service.h"
#include "services/update_check_service.h"
#include "services/user/user_service.h"
#include "services/websocket_service.h"
#include "services/window_service.h"
#include "support/diag_capture.h"
#include "support/fake_backend.h"
#include "support/fake_secret_store.h"
#include "support/recording_online_play.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;
using test::FakeAnswer;

namespace {

const QString kCheck = QStringLiteral("/sysVersion/checkUpdate");

class UpdateGateTest : public ::testing::Test {
protected:
    UpdateGateTest() {
        ctx->mutableConfig().apiUrl = backend.apiUrl();
        UpdateCheckService::Options options;
        options.currentVersion = [] { return QStringLiteral("1.0.0"); };
        options.stallTimeout = 5s;
        ctx->provide<UpdateCheckService>(std::make_unique<UpdateCheckService>(ctx.context(), options));
    }
    // Only the case about a silent server waits so briefly: elsewhere a loaded machine must not
    // turn a slow answer into a time-out.
    void shortStall() {
        UpdateCheckService::Options options;
        options.currentVersion = [] { return QStringLiteral("1.0.0"); };
        options.stallTimeout = 150ms;
        ctx->provide<UpdateCheckService>(std::make_unique<UpdateCheckService>(ctx.context(), options));
    }

    // A gate whose screens land in `window`; nothing it could start leaves the test.
    std::unique_ptr<StartupUpdateGate> gate() {
        UpdatingAppEnvironment env;
        env.apiUrl = backend.apiUrl();
        env.tempRoot = ctx.dataDir();
        env.startDetached = [](const QString&, const QStringList&) { return false; };
        env.closeWindow = [] {};
        env.clock = &ctx.clock();
        return std::make_unique<StartupUpdateGate>(
            ctx.context(), [this](QWidget* screen) { shown.push_back(screen); }, env);
    }
    UpdatingApp* last() const { return shown.empty() ? nullptr : qobject_cast<UpdatingApp*>(shown.back()); }

    test::TestContext ctx;
    test::FakeBackend backend;
    std::vector<QWidget*> shown;
    ~UpdateGateTest() override {
        for (QWidget* w : shown)
            delete w;
    }
};

} // namespace

TEST_F(UpdateGateTest, OnlyAReportedUpdateStopsStartUp) {
    struct Case {
        const char* name;
        FakeAnswer answer;
        bool goOn;
        int screens;
        QString diagnostic; // empty: none
    } cases[] = {
        {"no update", FakeAnswer::ok(Json{{"isUpdate", false}}), true, 1, {}},
        {"update", FakeAnswer::ok(Json{{"isUpdate", true}, {"content", "<p>新版本</p>"}}), false, 2, {}},
        {"HTTP 503", FakeAnswer::raw(503, "text/plain", "down"), true, 1,
         QStringLiteral("检查更新失败: 网络请求失败，状态码: 503")},
        {"no message", FakeAnswer::raw(200, "application/json", R"({"status":200})"), true, 1,
         QStringLiteral("检查更新失败: ")},
        {"silent server", FakeAnswer::ok(Json{{"isUpdate", true}}).heldBack(), true, 1,
         QStringLiteral("检查更新失败: 检查更新超时")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.enqueue(kCheck, c.answer);
        if (c.answer.held)
            shortStall();
        const std::size_t before = shown.size();
        test::DiagCapture diag;
        auto g = gate();
        EXPECT_EQ(test::runTask(g->run(), 3s), c.goOn);
        ASSERT_EQ(shown.size() - before, std::size_t(c.screens));
        // The checking screen comes first and, without an update, stays.
        auto* checking = qobject_cast<UpdatingApp*>(shown[before]);
        ASSERT_NE(checking, nullptr);
        EXPECT_EQ(checking->page()->status(), UpdateStatus::Checking);
        EXPECT_EQ(g->screen(), last());
        if (!c.goOn) {
            EXPECT_EQ(last()->page()->status(), UpdateStatus::Updating);
            ASSERT_TRUE(last()->page()->result().has_value());
            EXPECT_TRUE(last()->page()->notesView()->toPlainText().contains("新版本"));
        }
        if (c.diagnostic.isEmpty())
            EXPECT_TRUE(diag.lines().isEmpty()) << diag.lines().join('\n').toStdString();
        else
            EXPECT_TRUE(diag.contains(c.diagnostic)) << diag.lines().join('\n').toStdString();
    }
}

namespace {

class StartupGateTest : public UpdateGateTest {
protected:
    StartupGateTest() {
        test::provideApiServices(ctx.context(), backend);
        secrets = dynamic_cast<test::FakeSecretStore*>(&ctx->get<SecretStore>());
        windows = &ctx->provide<WindowService>(std::make_unique<WindowService>(ctx.context()));
        QTcpServer probe; // a port where no other instance answers
        probe.listen(QHostAddress::LocalHost, 0);
        freePort = probe.serverPort();
    }

    test::FakeSecretStore* secrets = nullptr;
    WindowService* windows = nullptr;
    quint16 freePort = 0;
};

} // namespace

TEST_F(StartupGateTest, AnUpdateEndsStartUpWithOnlyTheUpdateScreen) {
    backend.setAnswer(kCheck, FakeAnswer::ok(Json{{"isUpdate", true}}));
    auto& push = ctx->provide<WebSocketService>(std::make_unique<WebSocketService>(ctx.context()));
    auto& loopback = ctx->provide<HttpService>(std::make_unique<HttpService>(ctx.context(), 0));
    Startup startup(ctx.context(), {"orvo"}, std::chrono::steady_clock::now());
    startup.setInstanceProbePort(freePort);
    QSignalSpy finished(&startup, &Startup::finished);

    test::runTask(startup.run());

    EXPECT_TRUE(startup.updateTookOver());
    EXPECT_EQ(finished.count(), 0);
    // Nothing after the gate ran (the stored session is read meanwhile, which shows and starts
    // nothing): no tray, no push connection, no loopback server.
    EXPECT_FALSE(ctx->has<TrayService>());
    EXPECT_FALSE(ctx->has<AppExitService>());
    EXPECT_FALSE(push.isConnected());
    EXPECT_FALSE(loopback.isListening());
    auto* screen = qobject_cast<UpdatingApp*>(windows->mainWindow()->content());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->page()->status(), UpdateStatus::Updating);
    EXPECT_EQ(backend.count(kCheck), 1);
    EXPECT_EQ(backend.last().rawQuery, "appVersion=1.0.0");
}

TEST_F(StartupGateTest, WithoutAnUpdateStartUpGoesOnToTheRootScreen) {
    backend.setAnswer(kCheck, FakeAnswer::ok(Json{{"isUpdate", false}}));
    auto& online = ctx->provide<OnlinePlayControl>(std::make_unique<test::RecordingOnlinePlay>());
    Startup startup(ctx.context(), {"orvo"}, std::chrono::steady_clock::now());
    startup.setInstanceProbePort(freePort);
    QSignalSpy finished(&startup, &Startup::finished);

    test::runTask(startup.run());

    EXPECT_FALSE(startup.updateTookOver());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(secrets->reads, 1);
    // The root screen has replaced the checking screen.
    EXPECT_NE(qobject_cast<MainApp*>(windows->mainWindow()->content()), nullptr);
    // Then online play rejoins a room the user may still be in, and the leave offer has its dialog.
    EXPECT_TRUE(test::waitUntil([&] { return online.inits == 1; }));
    EXPECT_TRUE(ctx->has<RoomLeavePrompt>());
}
