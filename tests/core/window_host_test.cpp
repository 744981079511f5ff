#include "services/local_window_host.h"
#include "services/tray_message_service.h"
#include "services/tray_service.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "tray_test_fakes.h"
#include "widgets/tray_preview_popup.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

TrayMessageData message(const QString& id, const QString& content,
                        const QString& type = TrayMessageData::kFriend) {
    TrayMessageData m;
    m.id = id;
    m.type = type;
    m.name = "Alice";
    m.content = content;
    m.unreadCount = 2;
    if (type == QLatin1String(TrayMessageData::kChannel)) {
        m.channelId = "ch1";
        m.subChannelId = id;
    }
    return m;
}

QStringList ids(const LocalWindowHost& host) {
    QStringList out;
    for (const auto& m : host.messages())
        out << m.id;
    return out;
}

QWidget* row(TrayPreviewPopup* popup, const QString& id) {
    for (QWidget* w : popup->findChildren<QWidget*>("trayMessageRow"))
        if (w->property("messageId").toString() == id)
            return w;
    return nullptr;
}

struct HostCall {
    QString method;
    QVariantMap arguments;
};

class WindowHostTest : public ::testing::Test {
protected:
    WindowHostTest() : host(LocalWindowHost::Options{std::chrono::milliseconds(10)}) {
        host.setMethodCallHandler([this](const QString& method, const QVariantMap& arguments) {
            toClient.push_back({method, arguments});
        });
    }
    void send(const QString& method, const QVariantMap& arguments = {}) {
        test::runTask(host.invokeMethod(method, arguments));
    }

    LocalWindowHost host;
    std::vector<HostCall> toClient;
};

} // namespace

TEST_F(WindowHostTest, HoldsMessagesByIdNewestFirst) {
    test::runTask(host.addOrUpdateTrayMessage(message("a", "1")));
    test::runTask(host.addOrUpdateTrayMessage(message("b", "2")));
    EXPECT_EQ(ids(host), (QStringList{"b", "a"}));
    test::runTask(host.addOrUpdateTrayMessage(message("a", "3")));
    EXPECT_EQ(ids(host), (QStringList{"a", "b"}));
    EXPECT_EQ(host.messages()[0].content, "3");
    EXPECT_EQ(host.preview()->rowCount(), 2);

    test::runTask(host.removeTrayMessage("b"));
    test::runTask(host.removeTrayMessage("nobody"));
    EXPECT_EQ(ids(host), QStringList{"a"});
    EXPECT_EQ(host.preview()->rowCount(), 1);
    test::runTask(host.clearAllTrayMessages());
    EXPECT_TRUE(host.messages().empty());

    EXPECT_THROW(send("addOrUpdateTrayMessage", {{"name", "no id"}}), WindowHostError);
    EXPECT_THROW(send("resizeWindow"), WindowHostError);
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(WindowHostTest, PreviewAppearsAtTheIconWhileThereAreMessages) {
    test::runTask(host.showTrayPreview(QRect(100, 100, 24, 24)));
    EXPECT_FALSE(host.isPreviewVisible()); // nothing to preview

    test::runTask(host.addOrUpdateTrayMessage(message("a", "hello")));
    test::runTask(host.showTrayPreview(std::nullopt));
    ASSERT_TRUE(host.isPreviewVisible());
    test::runTask(host.addOrUpdateTrayMessage(message("a", "again"))); // an update keeps it open
    EXPECT_TRUE(host.isPreviewVisible());

    // The pointer travels from the icon into the preview: it stays.
    send("onTrayMouseLeave");
    emit host.preview()->pointerEntered();
    QTest::qWait(40);
    EXPECT_TRUE(host.isPreviewVisible());
    // It leaves the preview: gone after the delay.
    emit host.preview()->pointerLeft();
    EXPECT_TRUE(test::waitUntil([&] { return !host.isPreviewVisible(); }));

    test::runTask(host.showTrayPreview(std::nullopt));
    ASSERT_TRUE(host.isPreviewVisible());
    test::runTask(host.removeTrayMessage("a"));
    EXPECT_FALSE(host.isPreviewVisible()); // the last message went
}

TEST_F(WindowHostTest, ClickAndIgnoreAllCallTheClientBack) {
    test::runTask(host.addOrUpdateTrayMessage(message("s1", "开黑吗", TrayMessageData::kChannel)));
    test::runTask(host.addOrUpdateTrayMessage(message("c1", "hi")));
    test::runTask(host.showTrayPreview(std::nullopt));
    TrayPreviewPopup* popup = host.preview();
    QWidget* channelRow = row(popup, "s1");
    ASSERT_NE(channelRow, nullptr);

    QTest::mouseClick(channelRow, Qt::LeftButton);
    ASSERT_EQ(toClient.size(), 1u);
    EXPECT_EQ(toClient[0].method, "onTrayMessageClick");
    EXPECT_EQ(toClient[0].arguments,
              (QVariantMap{{"id", "s1"}, {"type", "channel"}, {"channelId", "ch1"}, {"subChannelId", "s1"}}));
    EXPECT_FALSE(host.isPreviewVisible());
    EXPECT_EQ(host.messages().size(), 2u); // removing it is the client's decision

    test::runTask(host.showTrayPreview(std::nullopt));
    auto* ignoreAll = popup->findChild<QPushButton*>("trayIgnoreAll");
    ASSERT_NE(ignoreAll, nullptr);
    EXPECT_EQ(ignoreAll->text(), "忽略全部");
    QTest::mouseClick(ignoreAll, Qt::LeftButton);
    ASSERT_EQ(toClient.size(), 2u);
    EXPECT_EQ(toClient[1].method, "onTrayIgnoreAll");
    EXPECT_TRUE(toClient[1].arguments.isEmpty());
    EXPECT_FALSE(host.isPreviewVisible());
}

TEST(TrayPreviewPopup, RowsSignalsAndHeight) {
    TrayPreviewPopup popup;
    QSignalSpy clicked(&popup, &TrayPreviewPopup::messageClicked);
    QSignalSpy ignored(&popup, &TrayPreviewPopup::ignoreAllClicked);
    std::vector<TrayMessageData> many;
    for (int i = 0; i < 7; ++i)
        many.push_back(message(QString::number(i), "text"));
    popup.setMessages(many);
    popup.show();
    EXPECT_EQ(popup.rowCount(), 7);
    const int fiveRows = popup.height();
    popup.setMessages({many[0], many[1]});
    EXPECT_EQ(popup.rowCount(), 2);
    EXPECT_EQ(fiveRows - popup.height(), 3 * TrayPreviewPopup::kRowHeight); // at most five rows tall

    QTest::mouseClick(row(&popup, "1"), Qt::LeftButton);
    QTest::mouseClick(popup.findChild<QPushButton*>("trayIgnoreAll"), Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toString(), "1");
    EXPECT_EQ(ignored.count(), 1);
}

TEST(TrayPreviewPopup, PlacementNextToTheIconAndOnScreen) {
    const QSize size(300, 200);
    const QRect bottomBar(0, 0, 1920, 1040); // task bar below
    const QRect topBar(0, 40, 1920, 1040);   // task bar above
    struct Case {
        const char* what;
        std::optional<QRect> icon;
        QRect available;
        QPoint expected;
    } cases[] = {
        {"unknown icon: bottom right corner", std::nullopt, bottomBar, {1612, 832}},
        {"empty icon rectangle counts as unknown", QRect(), bottomBar, {1612, 832}},
        {"icon in the middle of a bottom bar: centred above it",
         QRect(1000, 1050, 24, 24),
         bottomBar,
         {861, 832}},
        {"icon at the right end: kept on screen", QRect(1890, 1050, 24, 24), bottomBar, {1612, 832}},
        {"icon in a top bar: below it", QRect(1000, 8, 24, 24), topBar, {861, 48}},
        {"icon low in the work area: above it", QRect(500, 700, 24, 24), bottomBar, {361, 492}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TrayPreviewPopup::placement(size, c.icon, c.available), c.expected);
    }
}

TEST(LocalWindowHost, BringsTheMainWindowToTheFront) {
    LocalWindowHost host;
    EXPECT_THROW(test::runTask(host.setWindowToForeground()), WindowHostError);
    QWidget window;
    host.setMainWindow(&window);
    test::runTask(host.setWindowToForeground());
    EXPECT_TRUE(window.isVisible());
    window.showMinimized();
    test::runTask(host.setWindowToForeground());
    EXPECT_FALSE(window.isMinimized());
    int forced = 0;
    host.setForegroundHandler([&] { ++forced; });
    test::runTask(host.setWindowToForeground());
    EXPECT_EQ(forced, 1);
}

// The whole road: a new message reaches the preview, the user clicks it there, the client opens the
// conversation and the message leaves the preview.
TEST(LocalWindowHost, TrayMessagesBridgedToThePreview) {
    test::TestContext ctx;
    auto& navigator = ctx->provide<Navigator>(std::make_unique<test::TrayTestNavigator>());
    LocalWindowHost host;
    QWidget window;
    host.setMainWindow(&window);
    TrayService tray(ctx.context(), host);
    tray.setWindowHooks(TrayService::WindowHooks::forWidget(&window));
    TrayMessageService messages(ctx.context(), host, tray);
    messages.initialize();

    test::runTask(messages.onFriendMessage("", "来一把？", "Alice", "c1", 1));
    test::runTask(messages.onChannelMessage("", "ch1", "集合", "s1", "车队", 3));
    ASSERT_EQ(ids(host), (QStringList{"s1", "c1"}));
    tray.handleTrayEvent(QStringLiteral("mouse-enter"));
    ASSERT_TRUE(host.isPreviewVisible());

    QTest::mouseClick(row(host.preview(), "c1"), Qt::LeftButton);
    EXPECT_TRUE(test::waitUntil([&] { return ids(host) == QStringList{"s1"}; }));
    EXPECT_EQ(navigator.visited, QStringList{"/friend/session-item/c1"});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(messages.heldIds(), QSet<QString>{"s1"});

    tray.handleTrayEvent(QStringLiteral("mouse-enter"));
    QTest::mouseClick(host.preview()->findChild<QPushButton*>("trayIgnoreAll"), Qt::LeftButton);
    EXPECT_TRUE(test::waitUntil([&] { return host.messages().empty(); }));
    EXPECT_TRUE(messages.heldIds().isEmpty());
}
