#include "models/process_info.h"
#include "services/process_service.h"
#include "support/diag_capture.h"
#include "support/fake_process_enumerator.h"
#include "support/fake_process_window_enumerator.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>
#include <thread>

using namespace orvo;

namespace {

class ProcessServiceTest : public ::testing::Test {
protected:
    ProcessServiceTest() {
        auto p = std::make_unique<test::FakeProcessEnumerator>();
        auto w = std::make_unique<test::FakeProcessWindowEnumerator>();
        processes = p.get();
        windows = w.get();
        service = std::make_unique<ProcessService>(ctx.context(), std::move(p), std::move(w));
    }

    test::TestContext ctx;
    test::FakeProcessEnumerator* processes = nullptr;
    test::FakeProcessWindowEnumerator* windows = nullptr;
    std::unique_ptr<ProcessService> service;
};

constexpr std::int64_t kStartMs = 1767168000123; // 2025-12-31 08:00:00.123 UTC

} // namespace

TEST_F(ProcessServiceTest, ListsProcessesInSnapshotOrderWithTheirWindowTitles) {
    processes->processes = {{4, "javaw.exe", "C:\\Java\\bin\\javaw.exe", kStartMs},
                            {0, "System Idle Process", "", std::nullopt},
                            {9, "QQMusic.exe", "", kStartMs + 5}};
    windows->windows = {{4, "Minecraft 1.20.1"}, {9, "晴天 - 周杰伦"},
                        {4, "Minecraft 1.20.1"}, {4, "Default IME"},
                        {9, "MSCTFIME UI"},      {4, ""},
                        {4, "IME helper"},       {9, "Microsoft Text Input Application"},
                        {4, "Launcher"},         {77, "a process that is not in the snapshot"}};

    const std::vector<ProcessInfo> list = service->getProcessList();

    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].pid, 4);
    EXPECT_EQ(list[0].name, "javaw.exe");
    EXPECT_EQ(list[0].path, "C:\\Java\\bin\\javaw.exe");
    EXPECT_EQ(list[0].windowTitles, (QStringList{"Minecraft 1.20.1", "Launcher"}));
    EXPECT_EQ(list[0].startTime, QDateTime::fromMSecsSinceEpoch(kStartMs, Qt::UTC).toLocalTime());
    EXPECT_EQ(list[0].startTime.timeSpec(), Qt::LocalTime);
    // A process that cannot be opened is listed with the time of the snapshot.
    EXPECT_EQ(list[1].pid, 0);
    EXPECT_TRUE(list[1].windowTitles.isEmpty());
    EXPECT_EQ(list[1].startTime, ctx.clock().now());
    EXPECT_EQ(list[2].windowTitles, QStringList{"晴天 - 周杰伦"});
    // One pass over the windows serves every process.
    EXPECT_EQ(windows->enumerations, 1);
}

TEST_F(ProcessServiceTest, TitlesAreFilteredDeduplicatedAndCut) {
    const QString emoji = QStringLiteral("😀");
    struct Case {
        const char* what;
        std::vector<std::string> titles;
        QStringList expected;
    } cases[] = {
        {"duplicates listed once", {"Game", "Game", "Chat", "Game"}, {"Game", "Chat"}},
        {"input-method and system windows only",
         {"Default IME", "MSCTFIME UI", "IME", "IMEx", "Microsoft", "Microsoft Edge", ""},
         {}},
        {"filters match whole titles and prefixes only",
         {"My IME", "Default IME 2", "microsoft"},
         {"My IME", "Default IME 2", "microsoft"}},
        {"300 characters keep the first 259", {std::string(300, 'x')}, {QString(259, 'x')}},
        {"a character cut in half is dropped whole",
         {std::string(258, 'y') + emoji.toStdString() + "tail"},
         {QString(258, 'y')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        windows->windows.clear();
        for (const std::string& t : c.titles)
            windows->windows.push_back({42, t});
        windows->windows.push_back({43, "another process"});
        EXPECT_EQ(service->getWindowTitles(42), c.expected);
    }
}

TEST_F(ProcessServiceTest, UnavailableBindingGivesAnEmptyListOtherFailuresReachTheCaller) {
    processes->processes = {{1, "init", "", kStartMs}};
    {
        test::DiagCapture diag;
        processes->failure = test::FakeProcessEnumerator::Failure::Unavailable;
        EXPECT_TRUE(service->getProcessList().empty());
        EXPECT_EQ(diag.lines(), QStringList{"无法初始化 Windows API: Failed to load psapi.dll: not found"});
        EXPECT_EQ(windows->enumerations, 0);
    }
    processes->failure = test::FakeProcessEnumerator::Failure::Other;
    EXPECT_THROW(service->getProcessList(), std::runtime_error);
}

TEST_F(ProcessServiceTest, WindowEnumerationFailureLeavesProcessesWithoutTitles) {
    processes->processes = {{4, "javaw.exe", "", kStartMs}};
    windows->windows = {{4, "Minecraft"}};
    struct Case {
        test::FakeProcessWindowEnumerator::Failure failure;
        QString line;
    } cases[] = {
        {test::FakeProcessWindowEnumerator::Failure::EnumerationFailed, "枚举窗口失败: EnumWindows failed"},
        {test::FakeProcessWindowEnumerator::Failure::Unavailable,
         "无法初始化 Windows API: Failed to load user32.dll: not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        test::DiagCapture diag;
        windows->failure = c.failure;
        const auto list = service->getProcessList();
        ASSERT_EQ(list.size(), 1u);
        EXPECT_TRUE(list[0].windowTitles.isEmpty());
        EXPECT_TRUE(service->getWindowTitles(4).isEmpty());
        EXPECT_EQ(diag.lines(), (QStringList{c.line, c.line}));
    }
}

TEST(ProcessInfo, TextForm) {
    ProcessInfo p;
    p.pid = 4;
    p.name = "javaw.exe";
    p.windowTitles = {"Minecraft", "Launcher"};
    p.startTime = QDateTime(QDate(2026, 1, 15), QTime(12, 0, 1, 5));
    EXPECT_EQ(p.toString(), "ProcessInfo(pid: 4, name: javaw.exe, windowTitles: [Minecraft, Launcher], "
                            "startTime: 2026-01-15 12:00:01.005)");
}

TEST_F(ProcessServiceTest, BackgroundScanGivesTheSameListFromAnotherThread) {
    processes->processes = {{4, "javaw.exe", "", kStartMs}, {9, "QQMusic.exe", "", std::nullopt}};
    windows->windows = {{4, "Minecraft"}, {4, "Default IME"}, {9, "晴天 - 周杰伦"}};

    const std::vector<ProcessInfo> list = test::runTask(service->getProcessListInBackground());

    EXPECT_NE(processes->lastThread, std::this_thread::get_id());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "javaw.exe");
    EXPECT_EQ(list[0].windowTitles, QStringList{"Minecraft"});
    EXPECT_EQ(list[0].startTime, QDateTime::fromMSecsSinceEpoch(kStartMs, Qt::UTC).toLocalTime());
    EXPECT_EQ(list[1].startTime, ctx.clock().now());
    EXPECT_EQ(list[1].windowTitles, QStringList{"晴天 - 周杰伦"});
}

TEST_F(ProcessServiceTest, BackgroundScanFailuresArriveLikeTheDirectOnes) {
    processes->processes = {{1, "init", "", kStartMs}};
    {
        test::DiagCapture diag;
        windows->failure = test::FakeProcessWindowEnumerator::Failure::EnumerationFailed;
        const auto list = test::runTask(service->getProcessListInBackground());
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(diag.lines(), QStringList{"枚举窗口失败: EnumWindows failed"});
    }
    {
        test::DiagCapture diag;
        processes->failure = test::FakeProcessEnumerator::Failure::Unavailable;
        EXPECT_TRUE(test::runTask(service->getProcessListInBackground()).empty());
        EXPECT_EQ(diag.lines(), QStringList{"无法初始化 Windows API: Failed to load psapi.dll: not found"});
    }
    processes->failure = test::FakeProcessEnumerator::Failure::Other;
    EXPECT_THROW(test::runTask(service->getProcessListInBackground()), std::runtime_error);
}
