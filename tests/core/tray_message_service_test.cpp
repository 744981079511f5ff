#include "models/tray_message_data.h"
#include "services/tray_message_service.h"
#include "services/tray_service.h"
#include "support/diag_capture.h"
#include "support/recording_window_host.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "tray_test_fakes.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class TrayMessageServiceTest : public ::testing::Test {
protected:
    explicit TrayMessageServiceTest(bool withTray = true) {
        navigator = &ctx->provide<Navigator>(std::make_unique<test::TrayTestNavigator>());
        TrayService::Options options;
        // The offscreen platform shows no icon anywhere, so a pretended tray is harmless there.
        const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
        options.trayAvailable = [withTray, offscreen] { return withTray && offscreen; };
        options.blinkInterval = std::chrono::milliseconds(5);
        tray = std::make_unique<TrayService>(ctx.context(), host, std::move(options));
        tray->setWindowHooks(TrayService::WindowHooks::forWidget(&window));
        tray->initSystemTray();
        service = std::make_unique<TrayMessageService>(ctx.context(), host, *tray);
        service->setSessionUnreadClearer([this](const QString& id) { clearedUnread << id; });
        service->initialize();
        host.clear();
    }

    void add(const QString& id, const QString& content = "hi") {
        TrayMessageData m;
        m.id = id;
        m.type = TrayMessageData::kFriend;
        m.name = "Alice";
        m.content = content;
        m.unreadCount = 1;
        test::runTask(service->addOrUpdateTrayMessage(m));
    }
    QSet<QString> held() const { return service->heldIds(); }

    test::TestContext ctx;
    test::RecordingWindowHost host;
    QWidget window;
    test::TrayTestNavigator* navigator = nullptr;
    std::unique_ptr<TrayService> tray;
    std::unique_ptr<TrayMessageService> service;
    QStringList clearedUnread;
};

class TrayMessageServiceWithoutTrayTest : public TrayMessageServiceTest {
protected:
    TrayMessageServiceWithoutTrayTest() : TrayMessageServiceTest(false) {}
};

} // namespace

TEST_F(TrayMessageServiceTest, BlinksFromTheFirstMessageUntilTheListIsEmpty) {
    if (!tray->isInitialized())
        GTEST_SKIP() << "needs the offscreen platform";
    add("c1");
    EXPECT_EQ(held(), QSet<QString>{"c1"});
    EXPECT_TRUE(service->isFlashing());
    EXPECT_TRUE(tray->isBlinking());

    add("c2");
    add("c1", "again"); // the host replaces the held one; the set keeps one entry per id
    EXPECT_EQ(held(), (QSet<QString>{"c1", "c2"}));
    EXPECT_EQ(host.count("addOrUpdateTrayMessage"), 3);
    EXPECT_EQ(host.calls().back().arguments.value("content"), "again");

    test::runTask(service->removeTrayMessage("c1"));
    EXPECT_TRUE(tray->isBlinking());
    test::runTask(service->onSessionRead("c2"));
    EXPECT_TRUE(held().isEmpty());
    EXPECT_FALSE(service->isFlashing());
    EXPECT_FALSE(tray->isBlinking());
    EXPECT_TRUE(tray->isIconShown());
    EXPECT_EQ(host.calls().back().method, "removeTrayMessage");
    EXPECT_EQ(host.calls().back().arguments, (QVariantMap{{"id", "c2"}}));

    add("c3");
    add("c4");
    test::runTask(service->clearAllTrayMessages());
    EXPECT_TRUE(held().isEmpty());
    EXPECT_FALSE(tray->isBlinking());
    EXPECT_EQ(host.calls().back().method, "clearAllTrayMessages");
}

TEST_F(TrayMessageServiceTest, HostFailuresChangeNothingAndStaySilent) {
    test::DiagCapture diag;
    host.fail("addOrUpdateTrayMessage");
    add("c1");
    EXPECT_TRUE(held().isEmpty());
    EXPECT_FALSE(service->isFlashing());
    host.succeed("addOrUpdateTrayMessage");
    add("c1");
    host.fail("removeTrayMessage");
    host.fail("clearAllTrayMessages");
    test::runTask(service->removeTrayMessage("c1"));
    test::runTask(service->clearAllTrayMessages());
    EXPECT_EQ(held(), QSet<QString>{"c1"});
    EXPECT_EQ(service->isFlashing(), tray->isInitialized());
    EXPECT_TRUE(diag.lines().isEmpty());
}

TEST_F(TrayMessageServiceWithoutTrayTest, MessagesAreHeldThoughNothingCanBlink) {
    add("c1");
    EXPECT_EQ(held(), QSet<QString>{"c1"});
    EXPECT_FALSE(service->isFlashing());
    test::runTask(service->removeTrayMessage("c1"));
    EXPECT_TRUE(held().isEmpty());
}

TEST_F(TrayMessageServiceTest, CallsStillPendingJoinTheSetWhenTheyReturn) {
    host.setHolding(true);
    auto first = service->onFriendMessage("", "one", "Alice", "c1", 1);
    auto second = service->onFriendMessage("", "two", "Bob", "c2", 3);
    EXPECT_EQ(host.pending(), 2);
    EXPECT_TRUE(held().isEmpty());
    host.releaseAll();
    EXPECT_TRUE(test::waitUntil([&] { return host.pending() == 0; }));
    EXPECT_EQ(held(), (QSet<QString>{"c1", "c2"}));
    EXPECT_EQ(service->isFlashing(), tray->isInitialized());
}

TEST_F(TrayMessageServiceTest, FriendMessageMap) {
    test::runTask(service->onFriendMessage("http://127.0.0.1/a.png", "你好", "Alice", "c1", 4));
    ASSERT_EQ(host.calls().size(), 1u);
    EXPECT_EQ(host.calls()[0].method, "addOrUpdateTrayMessage");
    EXPECT_EQ(host.calls()[0].arguments, (QVariantMap{{"id", "c1"},
                                                      {"type", "friend"},
                                                      {"name", "Alice"},
                                                      {"content", "你好"},
                                                      {"avatarUrl", "http://127.0.0.1/a.png"},
                                                      {"unreadCount", 4},
                                                      {"isMuted", false},
                                                      {"channelId", ""},
                                                      {"subChannelId", ""}}));
    test::runTask(service->onChannelMessage("", "ch1", "开黑吗", "sub1", "周末车队", 2));
    EXPECT_EQ(host.calls()[1].arguments, (QVariantMap{{"id", "sub1"},
                                                      {"type", "channel"},
                                                      {"name", "周末车队"},
                                                      {"content", "开黑吗"},
                                                      {"avatarUrl", ""},
                                                      {"unreadCount", 2},
                                                      {"isMuted", false},
                                                      {"channelId", "ch1"},
                                                      {"subChannelId", "sub1"}}));
}

TEST_F(TrayMessageServiceTest, NoTrayMessageForWhatTheUserIsLookingAt) {
    enum class Window { Visible, Minimised, Hidden };
    struct Case {
        const char* what;
        QString location;
        Window state;
        bool screen;
        bool expectMessage;
    } cases[] = {
        {"viewing it", "/friend/session-item/a%2Fb", Window::Visible, true, false},
        {"viewing it, minimised", "/friend/session-item/a%2Fb", Window::Minimised, true, false},
        {"viewing it with a query", "/friend/session-item/a%2Fb?from=menu", Window::Visible, true, false},
        {"its page, window in the tray", "/friend/session-item/a%2Fb", Window::Hidden, true, true},
        {"another conversation", "/friend/session-item/zz", Window::Visible, true, true},
        {"the id unencoded is another location", "/friend/session-item/a/b", Window::Visible, true, true},
        {"no screen yet", "/friend/session-item/a%2Fb", Window::Visible, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.clear();
        navigator->location = c.location;
        navigator->screen = c.screen;
        window.showNormal();
        if (c.state == Window::Minimised)
            window.showMinimized();
        if (c.state == Window::Hidden)
            window.hide();
        test::runTask(service->onFriendMessage("", "text", "Alice", "a/b", 1));
        EXPECT_EQ(host.count("addOrUpdateTrayMessage"), c.expectMessage ? 1 : 0);
    }

    host.clear();
    navigator->screen = true;
    window.showNormal();
    navigator->location = "/channel/ch1/sub1";
    test::runTask(service->onChannelMessage("", "ch1", "text", "sub1", "车队", 1));
    EXPECT_EQ(host.count("addOrUpdateTrayMessage"), 0);
    test::runTask(service->onChannelMessage("", "ch1", "text", "sub2", "车队", 1));
    EXPECT_EQ(host.count("addOrUpdateTrayMessage"), 1);
}

TEST_F(TrayMessageServiceTest, ClickingAMessageOpensItAndRemovesIt) {
    struct Case {
        const char* what;
        QVariantMap arguments;
        bool screen;
        QStringList visited;
        QStringList cleared;
    } cases[] = {
        {"friend", {{"id", "c 1"}, {"type", "friend"}}, true, {"/friend/session-item/c%201"}, {"c 1"}},
        {"channel",
         {{"id", "s1"}, {"type", "channel"}, {"channelId", "ch1"}, {"subChannelId", "s1"}},
         true,
         {"/channel/ch1/s1"},
         {}},
        {"channel without its channel id",
         {{"id", "s1"}, {"type", "channel"}, {"subChannelId", "s1"}},
         true,
         {},
         {}},
        {"channel with an empty sub-channel id",
         {{"id", "s1"}, {"type", "channel"}, {"channelId", "ch1"}, {"subChannelId", ""}},
         true,
         {},
         {}},
        {"before any screen exists", {{"id", "c1"}, {"type", "friend"}}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.clear();
        navigator->visited.clear();
        navigator->screen = c.screen;
        clearedUnread.clear();
        window.hide();
        host.callFromHost("onTrayMessageClick", c.arguments);
        ASSERT_TRUE(test::waitUntil([&] { return host.count("removeTrayMessage") == 1; }));
        EXPECT_EQ(host.methods(), (QStringList{"setWindowToForeground", "removeTrayMessage"}));
        EXPECT_EQ(host.calls()[1].arguments.value("id"), c.arguments.value("id"));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(navigator->visited, c.visited);
        EXPECT_EQ(clearedUnread, c.cleared);
    }
}

TEST_F(TrayMessageServiceTest, ClickHandlingEndsSilentlyWhenTheWindowCannotBeRaised) {
    test::DiagCapture diag;
    add("c1");
    host.fail("setWindowToForeground");
    host.callFromHost("onTrayMessageClick", {{"id", "c1"}, {"type", "friend"}});
    EXPECT_TRUE(test::waitUntil([&] { return host.count("setWindowToForeground") == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(host.count("removeTrayMessage"), 0);
    EXPECT_TRUE(navigator->visited.isEmpty());
    EXPECT_EQ(held(), QSet<QString>{"c1"});
    EXPECT_TRUE(diag.lines().isEmpty());
}

TEST_F(TrayMessageServiceTest, IgnoreAllClearsAndOtherHostCallsAreIgnored) {
    add("c1");
    host.clear();
    host.callFromHost("somethingElse", {{"id", "c1"}});
    EXPECT_TRUE(host.calls().empty());
    host.callFromHost("onTrayIgnoreAll");
    EXPECT_TRUE(test::waitUntil([&] { return held().isEmpty(); }));
    EXPECT_EQ(host.methods(), QStringList{"clearAllTrayMessages"});
}
