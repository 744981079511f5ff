// The exit flow: the remembered choice, the exit question, and carrying out the choice from the
// close button, the window's own close request and the tray's "退出".
#include "foundation/async.h"
#include "foundation/online_play_control.h"
#include "services/app_exit_service.h"
#include "services/exit_preference_service.h"
#include "services/process_service.h"
#include "services/tray_service.h"
#include "services/user_process_service.h"
#include "support/diag_capture.h"
#include "support/fake_backend.h"
#include "support/fake_process_enumerator.h"
#include "support/fake_process_window_enumerator.h"
#include "support/recording_online_play.h"
#include "support/recording_window_host.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "tray_test_fakes.h"
#include "widgets/custom_close_button.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/exit_confirm_dialog.h"
#include "widgets/exit_loading_overlay.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;

TEST(ExitPreferences, ReadsWhatIsStored) {
    struct Case {
        const char* name;
        QVariantMap stored;
        bool ask;
        ExitChoice remembered;
    } cases[] = {
        {"nothing stored", {}, true, {}},
        {"close remembered",
         {{"show_exit_dialog", false}, {"exit_action", "close"}, {"remember_exit_choice", true}},
         false,
         {ExitAction::Close, true}},
        {"tray remembered",
         {{"show_exit_dialog", false}, {"exit_action", "minimizeToTray"}, {"remember_exit_choice", true}},
         false,
         {ExitAction::MinimizeToTray, true}},
        {"an unknown name closes",
         {{"show_exit_dialog", false}, {"exit_action", "hibernate"}, {"remember_exit_choice", true}},
         false,
         {ExitAction::Close, true}},
        {"a name that is not to be remembered", {{"exit_action", "close"}}, true, {}},
        {"remembered without a name",
         {{"show_exit_dialog", false}, {"remember_exit_choice", true}},
         false,
         {}},
        {"texts as an ini file keeps them",
         {{"show_exit_dialog", "false"}, {"exit_action", "close"}, {"remember_exit_choice", "true"}},
         false,
         {ExitAction::Close, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::MemoryPreferences prefs;
        for (auto it = c.stored.cbegin(); it != c.stored.cend(); ++it)
            prefs.setValue(it.key(), it.value());
        ExitPreferenceService service(prefs);
        EXPECT_EQ(service.shouldShowExitDialog(), c.ask);
        EXPECT_EQ(service.getExitPreference(), c.remembered);
    }

    test::MemoryPreferences prefs;
    ExitPreferenceService service(prefs);
    service.saveExitPreference(ExitAction::MinimizeToTray);
    EXPECT_EQ(prefs.all(), (QMap<QString, QVariant>{{"show_exit_dialog", false},
                                                    {"exit_action", "minimizeToTray"},
                                                    {"remember_exit_choice", true}}));
    service.clearExitPreference();
    EXPECT_TRUE(prefs.all().isEmpty());
    EXPECT_TRUE(service.shouldShowExitDialog());
}

namespace {

class ExitFlowTest : public ::testing::Test {
protected:
    ExitFlowTest() {
        window = std::make_unique<QWidget>();
        window->resize(900, 640);
        host = new OverlayHost(window.get());
        host->setAnimationsEnabled(false);
        window->show();
        onlinePlay = &ctx->provide<OnlinePlayControl>(std::make_unique<test::RecordingOnlinePlay>());
        navigator = &ctx->provide<Navigator>(std::make_unique<test::TrayTestNavigator>());
        makeServices(true);
    }

    void makeServices(bool trayAvailable) {
        exits.reset();
        tray.reset();
        TrayService::Options options;
        options.trayAvailable = [trayAvailable] { return trayAvailable; };
        options.hover = std::make_unique<test::TrayTestHoverProbe>();
        tray = std::make_unique<TrayService>(ctx.context(), windowHost, std::move(options));
        tray->setWindowHooks(TrayService::WindowHooks::forWidget(window.get()));
        preferences = std::make_unique<ExitPreferenceService>(ctx.preferences());
        exits = std::make_unique<AppExitService>(ctx.context(), *tray, *preferences);
        exits->attachWindow(window.get());
        // Counted instead of ending the test program.
        exits->setCloseWindow([this] {
            ++closes;
            if (closeFails)
                throw std::runtime_error("窗口无法关闭");
        });
    }

    ExitConfirmDialog* question() const {
        ModalLayer* top = host->topModal();
        return top ? qobject_cast<ExitConfirmDialog*>(top->card()) : nullptr;
    }
    ExitConfirmDialog* press() {
        fireAndForget(exits->requestClose(window.get()), QStringLiteral("close"));
        test::waitUntil([this] { return question() != nullptr; }, 1s);
        return question();
    }
    bool loadingShown() const {
        for (ModalLayer* layer : host->modalLayers())
            if (qobject_cast<ExitLoadingOverlay*>(layer->card()) && !layer->isClosing())
                return true;
        return false;
    }
    void settle() {
        test::waitUntil([] { return false; }, 20ms);
    }

    test::TestContext ctx;
    test::RecordingWindowHost windowHost;
    std::unique_ptr<QWidget> window;
    OverlayHost* host = nullptr;
    test::RecordingOnlinePlay* onlinePlay = nullptr;
    Navigator* navigator = nullptr;
    std::unique_ptr<TrayService> tray;
    std::unique_ptr<ExitPreferenceService> preferences;
    std::unique_ptr<AppExitService> exits;
    int closes = 0;
    bool closeFails = false;
};

int g_questionsAsked = 0;

QCoro::Task<ExitChoice> failingQuestion() {
    ++g_questionsAsked;
    throw std::runtime_error("对话框无法打开");
    co_return ExitChoice{};
}

bool canFakeTray() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

} // namespace

TEST_F(ExitFlowTest, FirstPressAsksWithTheTraySelectedAndHidesTheWindow) {
    if (!canFakeTray())
        GTEST_SKIP() << "needs the offscreen platform's pretend tray";
    ExitConfirmDialog* dialog = press();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(tray->isInitialized()); // the icon exists before the window may be hidden
    EXPECT_EQ(dialog->selectedAction(), ExitAction::MinimizeToTray);
    EXPECT_TRUE(dialog->trayTile()->isChecked());
    EXPECT_FALSE(dialog->closeTile()->isChecked());
    EXPECT_FALSE(dialog->remember());
    EXPECT_TRUE(dialog->confirmButton()->isEnabled());
    EXPECT_EQ(dialog->cancelButton()->text(), "取消");
    EXPECT_EQ(dialog->confirmButton()->text(), "确定");

    dialog->confirmButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return !window->isVisible(); }));
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(ctx.preferences().all().isEmpty());
    EXPECT_EQ(onlinePlay->disposes, 0);
}

TEST_F(ExitFlowTest, ARememberedCloseEndsTheClientAndIsThenAppliedWithoutAsking) {
    // The activity report is stopped on the way out.
    test::FakeBackend backend;
    ApiService& api = test::provideApiServices(ctx.context(), backend);
    ProcessService& processes = ctx->provide<ProcessService>(
        std::make_unique<ProcessService>(ctx.context(), std::make_unique<test::FakeProcessEnumerator>(),
                                         std::make_unique<test::FakeProcessWindowEnumerator>()));
    ctx->provide<UserProcessService>(std::make_unique<UserProcessService>(ctx.context(), processes, api));
    test::DiagCapture diag;

    ExitConfirmDialog* dialog = press();
    ASSERT_NE(dialog, nullptr);
    dialog->closeTile()->click();
    dialog->rememberRow()->click();
    EXPECT_EQ(dialog->selectedAction(), ExitAction::Close);
    EXPECT_TRUE(dialog->remember());
    onlinePlay->holdDispose = true;
    dialog->confirmButton()->click();

    // While online play shuts down the window shows the loading layer, which a click does not close.
    ASSERT_TRUE(test::waitUntil([&] { return onlinePlay->disposes == 1 && loadingShown(); }));
    EXPECT_FALSE(host->topModal()->dismiss());
    EXPECT_EQ(closes, 0);
    onlinePlay->holdDispose = false;
    ASSERT_TRUE(test::waitUntil([&] { return closes == 1; }));
    EXPECT_TRUE(diag.contains("进程监控已停止"));
    EXPECT_EQ(ctx.preferences().value("show_exit_dialog"), false);
    EXPECT_EQ(ctx.preferences().value("exit_action"), "close");
    EXPECT_EQ(ctx.preferences().value("remember_exit_choice"), true);

    // The next press applies it at once.
    ASSERT_TRUE(test::waitUntil([&] { return !exits->isExiting(); }));
    test::runTask(exits->requestClose(window.get()));
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(question(), nullptr);

    // Forgotten (system settings): the question comes back.
    preferences->clearExitPreference();
    EXPECT_NE(press(), nullptr);
}

TEST_F(ExitFlowTest, CancelOrAClickOutsideChangesNothing) {
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "outside" : "cancel");
        ExitConfirmDialog* dialog = press();
        ASSERT_NE(dialog, nullptr);
        dialog->closeTile()->click();
        dialog->rememberRow()->click();
        if (outside)
            ASSERT_TRUE(host->topModal()->dismiss());
        else
            dialog->cancelButton()->click();
        ASSERT_TRUE(test::waitUntil([&] { return question() == nullptr && !exits->isAsking(); }));
        settle();
        EXPECT_EQ(closes, 0);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(ctx.preferences().all().isEmpty());
    }
}

TEST_F(ExitFlowTest, AQuestionThatFailsLeavesTheCloseButtonWorking) {
    g_questionsAsked = 0;
    exits->setExitQuestion([](QWidget*) { return failingQuestion(); });
    for (int press = 1; press <= 2; ++press) {
        EXPECT_THROW(test::runTask(exits->requestClose(window.get())), std::runtime_error);
        EXPECT_FALSE(exits->isAsking());
        EXPECT_EQ(g_questionsAsked, press);
    }
    EXPECT_EQ(closes, 0);
}

TEST_F(ExitFlowTest, NotAskingWithoutARememberedActionDoesNothing) {
    ctx.preferences().setValue("show_exit_dialog", false);
    test::runTask(exits->requestClose(window.get()));
    settle();
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ExitFlowTest, OneShutdownAtATime) {
    onlinePlay->holdDispose = true;
    fireAndForget(exits->handleExitAction(window.get(), ExitAction::Close), QStringLiteral("first"));
    ASSERT_TRUE(test::waitUntil([&] { return onlinePlay->disposes == 1; }));
    EXPECT_TRUE(exits->isExiting());

    // A second press, the window's own close request and the tray's "退出" during the shutdown.
    test::runTask(exits->handleExitAction(window.get(), ExitAction::Close));
    test::runTask(exits->requestClose(window.get()));
    window->close();
    if (canFakeTray() && tray->initSystemTray())
        tray->menu()->actions().last()->trigger();
    settle();
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(onlinePlay->disposes, 1);

    onlinePlay->holdDispose = false;
    ASSERT_TRUE(test::waitUntil([&] { return closes == 1; }));
    settle();
    EXPECT_EQ(closes, 1);
}

TEST_F(ExitFlowTest, AFailedShutdownLeavesAUsableWindow) {
    struct Case {
        const char* name;
        bool disposeFails;
        bool closeFails;
        const char* error;
    } cases[] = {{"online play", true, false, "房间服务无响应"}, {"window", false, true, "窗口无法关闭"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        onlinePlay->failDispose = c.disposeFails;
        closeFails = c.closeFails;
        test::DiagCapture diag;
        test::runTask(exits->handleExitAction(window.get(), ExitAction::Close));
        EXPECT_TRUE(diag.contains(QStringLiteral("退出应用时发生错误: ") + c.error));
        EXPECT_FALSE(exits->isExiting());
        // The loading layer goes again, so the window takes input.
        ASSERT_TRUE(test::waitUntil([&] { return host->modalLayers().isEmpty(); }));
        EXPECT_TRUE(window->isVisible());
    }
    // A later request runs the whole flow again.
    onlinePlay->failDispose = false;
    closeFails = false;
    const int before = closes;
    test::runTask(exits->handleExitAction(window.get(), ExitAction::Close));
    EXPECT_EQ(closes, before + 1);
}

TEST_F(ExitFlowTest, WithoutATrayMinimiseToTrayMinimises) {
    makeServices(false);
    ExitConfirmDialog* dialog = press();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(tray->isInitialized());
    dialog->confirmButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return window->isMinimized(); }));
    // Still reachable from the task bar: never hidden without an icon to come back through.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(closes, 0);
}

TEST_F(ExitFlowTest, TheWindowsOwnCloseRequestAndTheTrayExitTakeTheSameWay) {
    // Alt+F4: the window stays and the question opens.
    EXPECT_FALSE(window->close());
    ASSERT_TRUE(test::waitUntil([&] { return question() != nullptr; }));
    EXPECT_TRUE(window->isVisible());
    host->topModal()->dismiss();
    ASSERT_TRUE(test::waitUntil([&] { return question() == nullptr && !exits->isAsking(); }));

    // The close button of the title bar.
    CustomCloseButton button({Qt::white, Qt::red, Qt::white, Qt::darkRed}, *exits, window.get());
    button.click();
    ASSERT_TRUE(test::waitUntil([&] { return question() != nullptr; }));
    host->topModal()->dismiss();
    ASSERT_TRUE(test::waitUntil([&] { return question() == nullptr && !exits->isAsking(); }));

    // The tray's "退出" ends the client without asking.
    if (!canFakeTray() || !tray->initSystemTray())
        GTEST_SKIP() << "needs the offscreen platform's pretend tray";
    QAction* exit = tray->menu()->actions().last();
    ASSERT_EQ(exit->text(), "退出");
    exit->trigger();
    ASSERT_TRUE(test::waitUntil([&] { return closes == 1; }));
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(onlinePlay->disposes, 1);
}
