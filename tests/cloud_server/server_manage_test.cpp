// The management shell around a server's pages, its shared components and the tutorial page.
#include "cloud_server/server_store_fixture.h"
#include "core/router_test_helpers.h"
#include "foundation/router/router.h"
#include "pages/cloud_server/server_manage/server_manage_page.h"
#include "pages/cloud_server/server_manage/server_manage_side_menu.h"
#include "pages/cloud_server/server_manage/texts.h"
#include "pages/cloud_server/server_manage/tutorial_page.h"
#include "routes/app_route.h"
#include "widgets/cloud_server/circle_icon_button.h"
#include "widgets/cloud_server/hover_button.h"
#include "widgets/cloud_server/list_count_bar.h"
#include "widgets/cloud_server/resource_progress_bar.h"
#include "widgets/cloud_server/server_buttons.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/form/app_button.h"
#include "widgets/overlay/modal_layer.h"

#include <QLabel>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

class ServerManageTest : public ServerStoreFixture {
protected:
    ServerManagePage& showShell(const QString& id, const QString& location) {
        shell = new ServerManagePage(id, new QWidget, window.get());
        shell->setLocation(location);
        window->layout()->addWidget(shell);
        window->show();
        return *shell;
    }

    QStringList menuLabels() const {
        QStringList labels;
        for (const ServerMenuEntry& e : shell->menu()->entries())
            labels << e.label;
        return labels;
    }

    QString activeLabel() const {
        const int active = shell->menu()->activeIndex();
        return active < 0 ? QString() : shell->menu()->entries()[active].label;
    }

    void clickEntry(const QString& label) {
        const QStringList labels = menuLabels();
        const int index = int(labels.indexOf(label));
        ASSERT_GE(index, 0);
        QWidget* target = shell->menu()->childAt(shell->menu()->entryRect(index).center());
        ASSERT_TRUE(target);
        QTest::mouseClick(target, Qt::LeftButton, {},
                          target->mapFrom(shell->menu(), shell->menu()->entryRect(index).center()));
    }

    ServerManagePage* shell = nullptr;
};

} // namespace

TEST_F(ServerManageTest, TheMenuFollowsTheStoreAndClicksGoToEnabledEntries) {
    showShell(QStringLiteral("s1"), QStringLiteral("/cloud-server/manage/s1/console"));
    EXPECT_EQ(shell->menu()->serverName(), QString()); // the store does not hold it yet
    EXPECT_EQ(menuLabels().size(), 12);
    EXPECT_EQ(activeLabel(), "控制台");

    Json list = serverList({"s1"});
    list[0]["egg"] = Json{{"id", 18}, {"modType", "steam"}};
    const auto records = setServers(list);
    settle();
    EXPECT_EQ(shell->menu()->serverName(), "服务器 s1");
    EXPECT_EQ(menuLabels().size(), 13);
    EXPECT_EQ(activeLabel(), "控制台");

    clickEntry(QStringLiteral("游戏设置"));
    EXPECT_EQ(navigator->locations.last(), "/cloud-server/manage/s1/dst-settings");

    records[0]->state = QStringLiteral("expire");
    store->serverUpdated(QStringLiteral("s1"));
    settle();
    const int before = int(navigator->locations.size());
    clickEntry(QStringLiteral("端口"));
    EXPECT_EQ(navigator->locations.size(), before); // locked
    clickEntry(QStringLiteral("续费"));
    EXPECT_EQ(navigator->locations.last(), "/cloud-server/manage/s1/renewal");

    QTest::mouseClick(shell->menu()->backRow(), Qt::LeftButton);
    EXPECT_EQ(navigator->locations.last(), "/cloud-server");
}

TEST_F(ServerManageTest, AStoreBurstRebuildsTheMenuOnceAndNeverTheChild) {
    showShell(QStringLiteral("s1"), QStringLiteral("/cloud-server/manage/s1"));
    QWidget* child = shell->child();
    setServers(serverList({"s1"}));
    for (int i = 0; i < 50; ++i)
        store->serverUpdated(QStringLiteral("s1"));
    settle();
    EXPECT_EQ(shell->child(), child);
    EXPECT_EQ(activeLabel(), "仪表盘");
    EXPECT_EQ(shell->menu()->serverName(), "服务器 s1");
}

// Entered straight from an address (or for a server bought a moment ago), the shell fills the
// store once; a server the store holds, or a list on its way, asks for nothing.
TEST_F(ServerManageTest, AServerTheStoreDoesNotHoldFetchesTheListOnce) {
    answerList(serverList({"s1", "s2"}));
    showShell(QStringLiteral("s2"), QStringLiteral("/cloud-server/manage/s2/console"));
    ASSERT_TRUE(waitUntil([&] { return shell->menu()->serverName() == "服务器 s2"; }));
    EXPECT_EQ(backend.count(kList), 1);

    delete shell;
    showShell(QStringLiteral("s1"), QStringLiteral("/cloud-server/manage/s1"));
    store->setLoading(true);
    delete shell;
    showShell(QStringLiteral("s3"), QStringLiteral("/cloud-server/manage/s3"));
    settle();
    EXPECT_EQ(backend.count(kList), 1);
}

TEST_F(ServerManageTest, TheRoutedShellIsKeptAcrossItsChildrenAndLightsEachOne) {
    Router router(appRoutes(), [](const RouteState&) -> std::optional<QString> { return std::nullopt; });
    router.go(QStringLiteral("/cloud-server/manage/12"));
    std::unique_ptr<QWidget> view(router.createView());
    auto* first = qobject_cast<ServerManagePage*>(findPage(*router.view(), "ServerManagePage"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->relativeLocation(), "manage/12/dashboard");
    const std::pair<const char*, const char*> moves[] = {
        {"/cloud-server/manage/12/console", "控制台"},
        {"/cloud-server/manage/12/port", "端口"},
        {"/cloud-server/manage/12/dst-settings", "游戏设置"},
        {"/cloud-server/manage/12/tutorial", "教程"},
    };
    for (const auto& [location, label] : moves) {
        SCOPED_TRACE(location);
        router.go(QString::fromUtf8(location));
        auto* page = qobject_cast<ServerManagePage*>(findPage(*router.view(), "ServerManagePage"));
        EXPECT_EQ(page, first);
        const int active = first->menu()->activeIndex();
        ASSERT_GE(active, 0);
        EXPECT_EQ(first->menu()->entries()[active].label, QString::fromUtf8(label));
    }
    router.go(QStringLiteral("/cloud-server/manage/13/port"));
    EXPECT_NE(qobject_cast<ServerManagePage*>(findPage(*router.view(), "ServerManagePage")), first);
}

TEST(ResourceProgressBar, ThresholdsAndClamping) {
    const QColor green(0x4C, 0xAF, 0x50), orange(0xFF, 0x98, 0x00), red(0xF4, 0x43, 0x36);
    struct Case {
        double value;
        double clamped;
        QColor from;
    };
    const Case cases[] = {{79.9, 79.9, green}, {80, 80, orange}, {89.9, 89.9, orange},
                          {90, 90, red},       {-5, 0, green},   {150, 100, red}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const double p = ResourceProgressBar::clamped(c.value);
        EXPECT_DOUBLE_EQ(p, c.clamped);
        EXPECT_EQ(ResourceProgressBar::gradient(p).first, c.from);
    }
    EXPECT_EQ(ResourceProgressBar::clamped(std::nan("")), 0);
    EXPECT_EQ(ResourceProgressBar().size(), QSize(160, 8));
}

TEST_F(ServerManageTest, ServerButtonsFollowTheRunningStateAndForceStopAsksFirst) {
    const auto records = connectServers(serverList({"s1"}));
    daemon.sendEvent("s1", QStringLiteral("status"), Json::array({"stopping"}));
    ASSERT_TRUE(waitUntil([&] { return records[0]->runningStatus == QStringLiteral("stopping"); }));
    auto* buttons = new ServerButtons(*records[0], window.get());
    window->layout()->addWidget(buttons);
    window->show();
    EXPECT_EQ(buttons->startButton()->label(), "启动");
    EXPECT_EQ(buttons->restartButton()->label(), "重启");
    EXPECT_EQ(buttons->stopButton()->label(), "强制停止");
    EXPECT_FALSE(buttons->startButton()->hasAction());
    EXPECT_FALSE(buttons->restartButton()->hasAction());
    EXPECT_EQ(buttons->startButton()->color(), QColor(0x9E, 0x9E, 0x9E));
    ASSERT_TRUE(buttons->stopButton()->hasAction());

    const auto frames = [&] { return daemon.receivedOnNewest("s1"); };
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        const int before = int(frames().size());
        buttons->stopButton()->click();
        ASSERT_EQ(host->modalLayers().size(), 1);
        auto* dialog = qobject_cast<ConfirmDialog*>(host->modalLayers().first()->card());
        ASSERT_NE(dialog, nullptr);
        if (confirm)
            dialog->confirm();
        else
            dialog->cancel();
        ASSERT_TRUE(waitUntil([&] { return host->modalLayers().isEmpty(); }));
        if (confirm) {
            ASSERT_TRUE(waitUntil([&] { return frames().size() == before + 1; }));
            EXPECT_EQ(frames().last(), FakeDaemon::frame(QStringLiteral("set state"), Json::array({"kill"})));
        } else {
            QCoreApplication::processEvents();
            EXPECT_EQ(frames().size(), before);
        }
    }

    daemon.sendEvent("s1", QStringLiteral("status"), Json::array({"running"}));
    ASSERT_TRUE(waitUntil([&] { return records[0]->runningStatus == QStringLiteral("running"); }));
    buttons->setServer(*records[0]);
    EXPECT_EQ(buttons->stopButton()->label(), "停止");
    EXPECT_FALSE(buttons->startButton()->hasAction());
    EXPECT_TRUE(buttons->restartButton()->hasAction());
    const int before = int(frames().size());
    buttons->stopButton()->click();
    ASSERT_TRUE(waitUntil([&] { return frames().size() == before + 1; }));
    EXPECT_EQ(frames().last(), FakeDaemon::frame(QStringLiteral("set state"), Json::array({"stop"})));
}

TEST_F(ServerManageTest, TheTutorialShowsTheDeploymentsSupportContact) {
    auto* page = new TutorialPage(window.get());
    window->layout()->addWidget(page);
    window->show();
    const AppConfig& config = AppContext::current().config();
    const auto* tag = page->findChild<QLabel*>(QStringLiteral("supportTag"));
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->text(), config.supportTag);
    QStringList texts;
    for (const QLabel* label : page->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("微信号：") + config.supportWechat));
    EXPECT_TRUE(texts.contains(QStringLiteral("QQ号：") + config.supportQq));
    EXPECT_TRUE(texts.contains(server_manage_texts::kSupportRule1));
    auto* quickStart = page->findChild<AppButton*>(QStringLiteral("quickStart"));
    ASSERT_TRUE(quickStart);
    EXPECT_TRUE(quickStart->isActive());
    quickStart->click();
    EXPECT_TRUE(navigator->locations.isEmpty());
}

TEST(ListPagePieces, TheCountBarAndABusyCircleButton) {
    int creates = 0;
    ListCountBar bar(QStringLiteral("个备份已为此服务器创建"), QStringLiteral("新建备份"), QIcon(),
                     [&] { ++creates; });
    bar.setCount(3, 3);
    EXPECT_EQ(bar.countText(), "3 / 3个备份已为此服务器创建");
    bar.createButton()->click(); // usable at the limit: the backend decides
    EXPECT_EQ(creates, 1);

    int clicks = 0;
    CircleIconButton button(QIcon(), QColor(Qt::red), [&] { ++clicks; });
    button.click();
    button.setBusy(true);
    button.click();
    button.setBusy(false);
    button.click();
    EXPECT_EQ(clicks, 2);
}
