#include "pages/cloud_server/server_dashboard_page.h"
#include "pages/cloud_server/server_manage/console_card.h"
#include "pages/cloud_server/server_manage/resource_usage_info.h"
#include "pages/cloud_server/server_manage/server_info_card.h"
#include "pages/cloud_server/server_manage/texts.h"
#include "server_store_fixture.h"
#include "support/manual_monotonic_clock.h"
#include "widgets/cloud_server/charts/cpu_usage_card.h"
#include "widgets/cloud_server/charts/memory_usage_card.h"
#include "widgets/cloud_server/charts/network_usage_card.h"
#include "widgets/cloud_server/charts/usage_chart_view.h"
#include "widgets/cloud_server/command_input.h"
#include "widgets/cloud_server/resource_progress_bar.h"
#include "widgets/cloud_server/texts.h"
#include "widgets/popup/custom_tooltip.h"

#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QValueAxis>

namespace orvo::test {
namespace {

using namespace std::chrono_literals;
namespace mt = server_manage_texts;

constexpr qint64 kMiB = 1048576;

CloudServer serverWith(qint64 cpu, qint64 memoryMb, qint64 diskMb) {
    CloudServer s;
    s.id = QStringLiteral("s1");
    s.cpu = cpu;
    s.memory = memoryMb;
    s.disk = diskMb;
    return s;
}

TEST(ResourceUsageInfoTest, SharesAndTexts) {
    struct Case {
        const char* name;
        const CloudServer* server;
        ResourceUsageInfo (*read)(const CloudServer&);
        double percentage;
        const char* used;
        const char* limit;
    };
    CloudServer cpuHalf = serverWith(200, 0, 0);
    cpuHalf.liveCpu = 50;
    CloudServer cpuOver = serverWith(200, 0, 0);
    cpuOver.liveCpu = 250;
    CloudServer cpuNoLimit = serverWith(0, 0, 0);
    cpuNoLimit.liveCpu = 50;
    CloudServer memoryHalf = serverWith(0, 2048, 0);
    memoryHalf.liveMemoryBytes = 1024 * kMiB;
    CloudServer nothingYet = serverWith(100, 2048, 10240);
    CloudServer diskNoLimit = serverWith(0, 0, 0);
    diskNoLimit.liveDiskBytes = 5 * kMiB;
    Case cases[] = {
        {"50 of 200", &cpuHalf, &ResourceUsageInfo::cpu, 25, "50%", "200%"},
        {"over the limit", &cpuOver, &ResourceUsageInfo::cpu, 125, "250%", "200%"},
        {"cpu limit 0", &cpuNoLimit, &ResourceUsageInfo::cpu, 0, "50%", "0%"},
        {"1 GiB of 2048 MB", &memoryHalf, &ResourceUsageInfo::memory, 50, "1 GB", "2 GB"},
        {"no figures yet: cpu", &nothingYet, &ResourceUsageInfo::cpu, 0, "0%", "100%"},
        {"no figures yet: memory", &nothingYet, &ResourceUsageInfo::memory, 0, "0 MB", "2 GB"},
        {"no figures yet: disk", &nothingYet, &ResourceUsageInfo::disk, 0, "0 MB", "10 GB"},
        {"disk limit 0", &diskNoLimit, &ResourceUsageInfo::disk, 0, "5 MB", "0 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ResourceUsageInfo info = c.read(*c.server);
        EXPECT_DOUBLE_EQ(info.percentage, c.percentage);
        EXPECT_EQ(info.used, QString::fromUtf8(c.used));
        EXPECT_EQ(info.limit, QString::fromUtf8(c.limit));
    }
    EXPECT_TRUE(ResourceUsageInfo::cpuTooltip(cpuHalf).startsWith(QStringLiteral("200% 表示 2 核心，")));
    EXPECT_TRUE(ResourceUsageInfo::cpuTooltip(serverWith(150, 0, 0))
                    .startsWith(QStringLiteral("150% 表示 1.5 核心")));
    EXPECT_EQ(ResourceProgressBar::clamped(125), 100) << "the bar is full while the text is real";
}

class DashboardTest : public ServerStoreFixture {
protected:
    DashboardTest() { clock = &ctx->provide<MonotonicClock>(std::make_unique<ManualMonotonicClock>()); }

    ServerDashboardPage* openDashboard(const QString& id = QStringLiteral("s1")) {
        auto* page = new ServerDashboardPage(id);
        window->layout()->addWidget(page);
        window->show();
        settle();
        return page;
    }

    ManualMonotonicClock* clock = nullptr;
};

TEST_F(DashboardTest, InformationCardFollowsTheRecord) {
    auto records = setServers(serverList({"s1"}));
    ServerDashboardPage* page = openDashboard();
    ServerInfoCard* info = page->infoCard();
    ASSERT_TRUE(info->showsServer());
    EXPECT_EQ(page->headerName(), QStringLiteral("服务器 s1"));
    EXPECT_EQ(info->value(mt::kInfoServerName), QStringLiteral("服务器 s1"));
    EXPECT_EQ(info->value(mt::kInfoServerAddress), QStringLiteral("s1.demo.local:25565"));
    EXPECT_EQ(info->value(mt::kInfoUptime), mt::kNotRunning);
    EXPECT_EQ(info->value(mt::kInfoMemory), QStringLiteral("0 MB / 4 GB"));

    records[0]->liveUptime = ((24 + 1) * 60 + 1) * 60000 + 1000;
    records[0]->liveCpu = 50;
    records[0]->liveMemoryBytes = 1024 * kMiB;
    store->serverUpdated(QStringLiteral("s1"));
    settle();
    EXPECT_EQ(info->value(mt::kInfoUptime), QStringLiteral("1天 1小时 1分钟 1 秒"));
    EXPECT_EQ(info->value(mt::kInfoCpu), QStringLiteral("50% / 200%"));
    EXPECT_DOUBLE_EQ(info->bar(0)->percent(), 25);
    EXPECT_DOUBLE_EQ(info->bar(1)->percent(), 25);
    EXPECT_TRUE(info->usageTooltip(0)->message().startsWith(QStringLiteral("200% 表示 2 核心")));

    info->copyAddress();
    EXPECT_EQ(clipboard->text(), QStringLiteral("s1.demo.local:25565"));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{cloud_server_widget_texts::kCopied});
}

TEST_F(DashboardTest, UnknownServerShowsTheNoticesAndZeroLines) {
    setServers(serverList({"s1"}));
    ServerDashboardPage* page = openDashboard(QStringLiteral("gone"));
    EXPECT_TRUE(page->headerName().isEmpty());
    EXPECT_TRUE(page->headerGame().isEmpty());
    EXPECT_FALSE(page->infoCard()->showsServer());
    EXPECT_FALSE(page->consoleCard()->showsServer());
    for (const QPointF& p : page->cpuCard()->chart()->samples().at(0))
        EXPECT_EQ(p.y(), 0);
}

TEST_F(DashboardTest, ViewDetailsGoesToTheSameServersConsole) {
    setServers(serverList({"s1"}));
    ServerDashboardPage* page = openDashboard();
    page->consoleCard()->openConsole();
    EXPECT_EQ(navigator->locations.last(), QStringLiteral("/cloud-server/manage/s1/console"));
}

TEST_F(DashboardTest, ChartsSampleOnTheCoalescedRebuildNeverInsideTheSignal) {
    auto records = setServers(serverList({"s1"}));
    ServerDashboardPage* page = openDashboard();
    records[0]->liveCpu = 100; // of 200: 50 %
    records[0]->liveMemoryBytes = 1024 * kMiB;
    records[0]->liveTxBytes = 3 * kMiB;
    records[0]->liveRxBytes = 512 * 1024;
    store->serverUpdated(QStringLiteral("s1"));
    EXPECT_EQ(page->cpuCard()->sampler().currentValue(), 0) << "nothing inside the store's signal";
    settle();
    EXPECT_DOUBLE_EQ(page->cpuCard()->sampler().currentValue(), 50);
    EXPECT_EQ(page->cpuCard()->valueLabel()->text(), QStringLiteral("50.00%"));
    EXPECT_EQ(page->memoryCard()->valueLabel()->text(), QStringLiteral("25.0%"));
    EXPECT_EQ(page->memoryCard()->usageLabel()->text(), QStringLiteral("1024 MB / 4096 MB"));
    EXPECT_EQ(page->networkCard()->uploadLabel()->text(), QStringLiteral("上传: 3.00 MB/s"));
    EXPECT_EQ(page->networkCard()->downloadLabel()->text(), QStringLiteral("下载: 0.50 MB/s"));
    EXPECT_DOUBLE_EQ(page->networkCard()->chart()->top(), 10);
    EXPECT_EQ(page->networkCard()->chart()->yAxis()->labelFormat(), QStringLiteral("%.1f MB/s"));
    EXPECT_EQ(page->cpuCard()->chart()->samples().at(0).at(19).y(), 50);
    EXPECT_EQ(page->cpuCard()->chart()->lineSeries(0)->count(),
              (SampleWindow::kSize - 1) * UsageChartView::kCurveSteps + 1);

    // 300 ms later the next reading is dropped; after the gate it shifts the window.
    clock->advance(300ms);
    records[0]->liveCpu = 20;
    store->serverUpdated(QStringLiteral("s1"));
    settle();
    EXPECT_DOUBLE_EQ(page->cpuCard()->sampler().currentValue(), 50);
    clock->advance(300ms);
    store->serverUpdated(QStringLiteral("s1"));
    settle();
    EXPECT_DOUBLE_EQ(page->cpuCard()->sampler().currentValue(), 10);
    EXPECT_EQ(page->cpuCard()->chart()->samples().at(0).at(18).y(), 50);

    // Coming back starts from zeros.
    delete page;
    page = openDashboard();
    EXPECT_EQ(page->cpuCard()->sampler().currentValue(), 0);
    EXPECT_EQ(page->cpuCard()->chart()->samples().at(0).at(18).y(), 0);
}

TEST_F(DashboardTest, ConsoleCardKeepsItsInputAcrossNoticesAndSharesTheBuffer) {
    auto records = setServers(serverList({"s1"}));
    ServerDashboardPage* page = openDashboard();
    ConsoleCard* card = page->consoleCard();
    ASSERT_TRUE(card->showsServer());
    ASSERT_NE(records[0]->terminal(), nullptr) << "made on first use";
    EXPECT_EQ(card->buffer(), records[0]->terminal());
    QWidget* terminal = card->terminalView();
    ASSERT_NE(card->commandInput(), nullptr);
    card->commandInput()->field()->setText(QStringLiteral("half typed"));
    store->serverUpdated(QStringLiteral("s1"));
    settle();
    EXPECT_EQ(card->terminalView(), terminal);
    EXPECT_EQ(card->commandInput()->field()->text(), QStringLiteral("half typed"));
}

} // namespace
} // namespace orvo::test
