#include "foundation/clipboard_invite_check.h"
#include "foundation/main_window.h"
#include "foundation/preferences.h"
#include "services/window_service.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;

namespace {

class CountingPreferences final : public Preferences {
public:
    QVariant value(const QString& key, const QVariant& fallback) const override {
        return m_values.value(key, fallback);
    }
    void setValue(const QString& key, const QVariant& value) override {
        ++writes[key];
        m_values.insert(key, value);
    }
    void remove(const QString& key) override { m_values.remove(key); }
    bool contains(const QString& key) const override { return m_values.contains(key); }
    QMap<QString, int> writes;

private:
    QMap<QString, QVariant> m_values;
};

class CountingClipboardCheck final : public ClipboardInviteCheck {
public:
    void checkClipboardForInvite() override { ++checks; }
    int checks = 0;
};

class WindowServiceTest : public ::testing::Test {
protected:
    WindowServiceTest() {
        prefs = &ctx->provide<Preferences>(std::make_unique<CountingPreferences>());
        windows = &ctx->provide<WindowService>(std::make_unique<WindowService>(ctx.context()));
        windows->setSaveDelay(30ms);
    }
    test::TestContext ctx;
    CountingPreferences* prefs = nullptr;
    WindowService* windows = nullptr;
};

TEST_F(WindowServiceTest, SavedSizeIsRaisedToTheMinimum) {
    struct Case {
        QVariant width, height;
        QSize expected;
    } cases[] = {
        {{}, {}, {1280, 720}},          {1000.0, 600.0, {1280, 720}},          {1600.0, 500.0, {1600, 720}},
        {3000.0, 2000.0, {3000, 2000}}, {"1500", "not a number", {1500, 720}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.width());
        prefs->remove("window_width");
        prefs->remove("window_height");
        if (c.width.isValid())
            prefs->setValue("window_width", c.width);
        if (c.height.isValid())
            prefs->setValue("window_height", c.height);
        EXPECT_EQ(windows->getSavedWindowSize(), c.expected);
    }
}

TEST_F(WindowServiceTest, PreparesTheWindowCentredShownOrHidden) {
    prefs->setValue("window_width", 3000.0);
    prefs->setValue("window_height", 2000.0);
    MainWindow& w = windows->initializeMainWindow(true);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(3000, 2000));
    EXPECT_EQ(w.minimumSize(), QSize(1280, 720));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((w.geometry().center() - screenCentre).manhattanLength(), 1);

    prefs->remove("window_width");
    prefs->remove("window_height");
    EXPECT_EQ(&windows->initializeMainWindow(false), &w) << "one window per process";
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(1280, 720));
}

TEST_F(WindowServiceTest, ContinuousResizeIsStoredOnceAfterTheLastChange) {
    MainWindow& w = windows->initializeMainWindow(false);
    // Showing the window stored its first size.
    ASSERT_TRUE(test::waitUntil([&] {
        return w.hasPainted() && prefs->value("window_width", {}).toDouble() == w.width() &&
               prefs->value("window_height", {}).toDouble() == w.height();
    }));
    prefs->writes.clear();
    for (int i = 1; i <= 10; ++i)
        w.resize(1280 + i * 10, 720 + i);
    EXPECT_EQ(prefs->writes.value("window_width"), 0);
    ASSERT_TRUE(test::waitUntil([&] { return prefs->writes.value("window_width") > 0; }));
    EXPECT_EQ(prefs->writes.value("window_width"), 1);
    EXPECT_EQ(prefs->writes.value("window_height"), 1);
    EXPECT_EQ(prefs->value("window_width", {}).toDouble(), 1380.0);
    EXPECT_EQ(prefs->value("window_height", {}).toDouble(), 730.0);
}

TEST_F(WindowServiceTest, ResizeJustBeforeClosingIsNotStored) {
    {
        test::TestContext local;
        auto& p = local->provide<Preferences>(std::make_unique<CountingPreferences>());
        auto& service = local->provide<WindowService>(std::make_unique<WindowService>(local.context()));
        service.setSaveDelay(200ms);
        MainWindow& w = service.initializeMainWindow(false);
        w.resize(1500, 800);
        test::waitUntil([] { return false; }, 20ms);
        EXPECT_EQ(p.writes.value("window_width"), 0);
    }                                             // the client ends here
    test::waitUntil([] { return false; }, 250ms); // nothing fires after the end
}

TEST_F(WindowServiceTest, ReturningToTheWindowRunsTheClipboardCheckOnce) {
    auto& check = ctx->provide<ClipboardInviteCheck>(std::make_unique<CountingClipboardCheck>());
    std::vector<int> order;
    windows->addFocusListener([&] { order.push_back(1); });
    const int second = windows->addFocusListener([&] { order.push_back(2); });
    MainWindow& w = windows->initializeMainWindow(false);
    w.activateWindow();
    ASSERT_TRUE(test::waitUntil([&] { return check.checks == 1; })) << "activation in this platform";
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    // Leaving runs nothing; coming back runs every callback once more.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(test::waitUntil([&] { return other.isActiveWindow(); }));
    EXPECT_EQ(check.checks, 1);
    windows->removeFocusListener(second);
    w.activateWindow();
    ASSERT_TRUE(test::waitUntil([&] { return check.checks == 2; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
}

TEST(MainWindow, ContentIsReplacedAndOwned) {
    MainWindow w;
    QPointer<QWidget> first = new QWidget;
    w.setContent(first);
    EXPECT_EQ(w.content(), first.data());
    EXPECT_EQ(first->parentWidget(), &w);
    auto* second = new QWidget;
    w.setContent(second);
    EXPECT_EQ(w.content(), second);
    ASSERT_TRUE(test::waitUntil([&] { return first.isNull(); }));
}

} // namespace
