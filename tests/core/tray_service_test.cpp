#include "services/tray_service.h"
#include "support/diag_capture.h"
#include "support/recording_window_host.h"
#include "support/run_task.h"
#include "support/state_recorder.h"
#include "support/test_context.h"
#include "tray_test_fakes.h"

#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

// A tray icon that only pretends to exist: on the offscreen platform Qt shows nothing anywhere,
// so the initialised paths can run without touching a real notification area.
bool canFakeTray() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

class TrayServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<TrayService> make(TrayService::Options options) {
        auto tray = std::make_unique<TrayService>(ctx.context(), host, std::move(options));
        TrayService::WindowHooks hooks = TrayService::WindowHooks::forWidget(&window);
        // Counted, and only hidden: closing the last window would end the test program's loops.
        hooks.close = [this] {
            ++closes;
            window.hide();
        };
        tray->setWindowHooks(hooks);
        return tray;
    }
    std::unique_ptr<TrayService> makeFakeTray(std::unique_ptr<os::TrayHoverProbe> hover = nullptr) {
        TrayService::Options options;
        options.trayAvailable = [] { return true; };
        options.blinkInterval = std::chrono::milliseconds(5);
        options.hoverPollInterval = std::chrono::milliseconds(5);
        options.hover = hover ? std::move(hover) : std::make_unique<test::TrayTestHoverProbe>();
        return make(std::move(options));
    }

    test::TestContext ctx;
    test::RecordingWindowHost host;
    QWidget window;
    int closes = 0;
};

} // namespace

TEST_F(TrayServiceTest, WithoutATrayStaysUninitialisedAndTheWindowStillWorks) {
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "this desktop has a tray";
    test::DiagCapture diag;
    auto tray = make(TrayService::Options());

    EXPECT_FALSE(tray->initSystemTray());
    EXPECT_FALSE(tray->initSystemTray());
    EXPECT_FALSE(tray->isInitialized());
    EXPECT_EQ(tray->trayIcon(), nullptr);
    EXPECT_EQ(tray->menu(), nullptr);
    EXPECT_EQ(diag.lines(), QStringList{"系统托盘不可用，托盘图标未创建"});
    EXPECT_FALSE(tray->startBlinking());

    tray->showMainWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(test::waitUntil([&] { return host.count("setWindowToForeground") == 1; }));

    // With no icon to come back through, "hide to tray" keeps the window reachable.
    tray->hideToTray();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(diag.contains("窗口改为最小化"));
    tray->handleTrayEvent(QStringLiteral("right-click")); // no menu: nothing happens
}

TEST_F(TrayServiceTest, EventsByName) {
    auto tray = make(TrayService::Options());
    const QVariantMap rect{{"x", 1800}, {"y", 1050}, {"width", 24}, {"height", 24}};
    struct Case {
        const char* what;
        QVariant event;
        QString method; // empty: no host call
        QVariantMap arguments;
        bool shows;
    } cases[] = {
        {"click", QStringLiteral("click"), "setWindowToForeground", {}, true},
        {"double-click", QStringLiteral("double-click"), "setWindowToForeground", {}, true},
        {"click as a map", QVariantMap{{"event", "click"}}, "setWindowToForeground", {}, true},
        {"enter with the icon's rectangle",
         QVariantMap{{"event", "mouse-enter"}, {"x", 1800}, {"y", 1050}, {"width", 24}, {"height", 24}},
         "showTrayPreview", rect, false},
        {"enter without a rectangle", QStringLiteral("mouse-enter"), "showTrayPreview", {}, false},
        {"enter with half a rectangle",
         QVariantMap{{"event", "mouse-enter"}, {"x", 3}},
         "showTrayPreview",
         {},
         false},
        {"leave", QVariantMap{{"event", "mouse-leave"}}, "onTrayMouseLeave", {}, false},
        {"unknown name", QStringLiteral("wheel"), {}, {}, false},
        {"map without a name", QVariantMap{{"x", 1}}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.clear();
        window.hide();
        tray->handleTrayEvent(c.event);
        QCoreApplication::processEvents();
        if (c.method.isEmpty()) {
            EXPECT_TRUE(host.calls().empty());
        } else {
            ASSERT_EQ(host.calls().size(), 1u);
            EXPECT_EQ(host.calls()[0].method, c.method);
            EXPECT_EQ(host.calls()[0].arguments, c.arguments);
        }
        EXPECT_EQ(window.isVisible(), c.shows);
    }
}

TEST_F(TrayServiceTest, HostFailuresBecomeDiagnosticLines) {
    auto tray = make(TrayService::Options());
    test::DiagCapture diag;
    host.fail("showTrayPreview");
    host.fail("onTrayMouseLeave");
    host.fail("setWindowToForeground");
    tray->handleTrayEvent(QStringLiteral("mouse-enter"));
    tray->handleTrayEvent(QStringLiteral("mouse-leave"));
    tray->handleTrayEvent(QStringLiteral("click"));
    EXPECT_TRUE(test::waitUntil([&] { return diag.lines().size() == 3; }));
    EXPECT_EQ(diag.lines(), (QStringList{"显示预览窗口失败: host refused showTrayPreview",
                                         "托盘鼠标离开处理失败: host refused onTrayMouseLeave",
                                         "显示窗口失败: host refused setWindowToForeground"}));
    EXPECT_TRUE(window.isVisible()); // shown even though the host could not raise it
    EXPECT_THROW(test::runTask(tray->bringMainWindowToFront()), WindowHostError);
}

TEST_F(TrayServiceTest, MinimisedWindowIsNotHidden) {
    auto tray = make(TrayService::Options());
    EXPECT_TRUE(tray->isWindowHidden());
    window.show();
    EXPECT_FALSE(tray->isWindowHidden());
    window.showMinimized();
    EXPECT_FALSE(tray->isWindowHidden());
    window.hide();
    EXPECT_TRUE(tray->isWindowHidden());
    TrayService bare(ctx.context(), host);
    EXPECT_FALSE(bare.isWindowHidden()); // no window known: nothing to report as hidden
}

TEST_F(TrayServiceTest, IconMenuAndExitEntry) {
    if (!canFakeTray())
        GTEST_SKIP() << "needs the offscreen platform";
    test::DiagCapture diag;
    auto tray = makeFakeTray();
    ASSERT_TRUE(tray->initSystemTray());
    QSystemTrayIcon* icon = tray->trayIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(tray->initSystemTray());
    EXPECT_EQ(tray->trayIcon(), icon); // created once
    EXPECT_EQ(icon->toolTip(), "欧沃开黑 - 游戏娱乐平台");
    EXPECT_FALSE(icon->icon().isNull());
    EXPECT_EQ(tray->title(), "欧沃开黑");
    EXPECT_TRUE(diag.contains("托盘事件监听注册成功"));

    ASSERT_EQ(icon->contextMenu(), tray->menu());
    const QList<QAction*> actions = tray->menu()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "显示主界面");
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), "退出");
    EXPECT_TRUE(actions[0]->isEnabled() && actions[2]->isEnabled());

    actions[0]->trigger();
    EXPECT_TRUE(window.isVisible());

    int exits = 0;
    tray->setExitHandler([&] { ++exits; });
    // Before a screen exists the exit flow cannot run: the window closes directly.
    actions[2]->trigger();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(exits, 0);
    auto& navigator = ctx->provide<Navigator>(std::make_unique<test::TrayTestNavigator>());
    navigator.screen = false;
    actions[2]->trigger();
    EXPECT_EQ(closes, 2);
    navigator.screen = true;
    actions[2]->trigger();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(closes, 2);

    // With a tray icon, hiding really hides.
    window.show();
    tray->hideToTray();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TrayServiceTest, NoLoadableIconFileLeavesItUninitialisedAndTheNextCallTriesAgain) {
    if (!canFakeTray())
        GTEST_SKIP() << "needs the offscreen platform";
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.png");
    const QString later = dir.filePath("later.png");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    TrayService::Options options;
    options.trayAvailable = [] { return true; };
    options.iconFiles = {dir.filePath("missing.ico"), broken, later};
    auto tray = make(std::move(options));
    EXPECT_FALSE(tray->initSystemTray());
    EXPECT_EQ(tray->trayIcon(), nullptr);
    EXPECT_EQ(tray->menu(), nullptr);

    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(later));
    EXPECT_TRUE(tray->initSystemTray());
    EXPECT_NE(tray->menu(), nullptr);
}

TEST_F(TrayServiceTest, BlinkingAlternatesTheIconUntilStopped) {
    if (!canFakeTray())
        GTEST_SKIP() << "needs the offscreen platform";
    auto tray = makeFakeTray();
    ASSERT_TRUE(tray->initSystemTray());
    const QImage normal = tray->trayIcon()->icon().pixmap(16).toImage();

    // Each blink phase lasts one 5 ms tick: recorded, not polled.
    struct Phase {
        bool shown;
        bool normalPicture;
        bool operator==(const Phase&) const = default;
    };
    test::StateRecorder<Phase> phases([&] {
        return Phase{tray->isIconShown(), tray->trayIcon()->icon().pixmap(16).toImage() == normal};
    });
    ASSERT_TRUE(tray->startBlinking());
    EXPECT_TRUE(tray->isBlinking());
    ASSERT_TRUE(test::waitUntil([&] { return phases.values().size() >= 4; }));
    tray->stopBlinking();
    const std::vector<Phase> firstFour(phases.values().begin(), phases.values().begin() + 4);
    EXPECT_EQ(firstFour, (std::vector<Phase>{{true, true}, {false, false}, {true, true}, {false, false}}));

    EXPECT_FALSE(tray->isBlinking());
    EXPECT_TRUE(tray->isIconShown());
    EXPECT_EQ(tray->trayIcon()->icon().pixmap(16).toImage(), normal);
}

TEST_F(TrayServiceTest, HoverAsksTheHostForThePreviewOncePerVisit) {
    if (!canFakeTray())
        GTEST_SKIP() << "needs the offscreen platform";
    auto probe = std::make_unique<test::TrayTestHoverProbe>();
    test::TrayTestHoverProbe* pointer = probe.get();
    auto tray = makeFakeTray(std::move(probe));
    ASSERT_TRUE(tray->initSystemTray());

    pointer->inside = true;
    EXPECT_TRUE(test::waitUntil([&] { return host.count("showTrayPreview") == 1; }));
    int polled = pointer->polls;
    ASSERT_TRUE(test::waitUntil([&] { return pointer->polls >= polled + 5; })); // rests on the icon
    EXPECT_EQ(host.methods(), QStringList{"showTrayPreview"});
    pointer->inside = false;
    EXPECT_TRUE(test::waitUntil([&] { return host.count("onTrayMouseLeave") == 1; }));
    polled = pointer->polls;
    ASSERT_TRUE(test::waitUntil([&] { return pointer->polls >= polled + 5; }));
    EXPECT_EQ(host.methods(), (QStringList{"showTrayPreview", "onTrayMouseLeave"}));
}
