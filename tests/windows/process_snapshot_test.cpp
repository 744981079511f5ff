#include "os/windows/process_snapshot.h"
#include "os/windows/system_paths.h"
#include "os/windows/text_conversion.h"

#include "test_window.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

namespace orvo::win {
namespace {

const std::int64_t g_testsStarted =
    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();

std::string ownExecutableName() {
    const std::wstring path = currentExecutablePath();
    return wideToUtf8(path.substr(path.find_last_of(L"\\/") + 1));
}

const ProcessEntry* findOwn(const std::vector<ProcessEntry>& processes) {
    const auto found = std::find_if(processes.begin(), processes.end(),
                                    [](const ProcessEntry& p) { return p.pid == GetCurrentProcessId(); });
    return found == processes.end() ? nullptr : &*found;
}

TEST(ProcessSnapshot, FindsTheTestProcessWithItsNameStartTimeAndWindowTitles) {
    const std::wstring title = L"欧沃 进程测试 " + std::to_wstring(GetCurrentProcessId());
    const test::TestWindow window(title);
    const test::TestWindow sameTitle(title);
    const test::TestWindow imeHelper(L"Default IME");
    const test::TestWindow systemHelper(L"Microsoft Text Input Application");
    const test::TestWindow untitled(L"");
    ASSERT_TRUE(window.hwnd());

    const auto processes = ProcessSnapshot().take();
    EXPECT_GT(processes.size(), 1u);
    const ProcessEntry* own = findOwn(processes);
    ASSERT_NE(own, nullptr);

    EXPECT_EQ(own->name, ownExecutableName());
    ASSERT_TRUE(own->startTimeMsecs.has_value());
    EXPECT_LE(*own->startTimeMsecs, g_testsStarted + 1000) << "started before its first line ran";
    EXPECT_GT(*own->startTimeMsecs, g_testsStarted - 10 * 60 * 1000) << "not long before";

    EXPECT_EQ(std::count(own->windowTitles.begin(), own->windowTitles.end(), wideToUtf8(title)), 1)
        << "two windows of one title are listed once";
    for (const std::string hidden : {"Default IME", "Microsoft Text Input Application", ""}) {
        EXPECT_EQ(std::count(own->windowTitles.begin(), own->windowTitles.end(), hidden), 0) << hidden;
    }
}

TEST(ProcessSnapshot, ConvertsWindowsFileTimesToUnixMilliseconds) {
    EXPECT_EQ(ProcessSnapshot::fileTimeToMsecsSinceEpoch(116444736000000000ULL), 0);
    // 2024-01-01T00:00:00Z
    EXPECT_EQ(ProcessSnapshot::fileTimeToMsecsSinceEpoch(133485408000000000ULL), 1704067200000LL);
    EXPECT_EQ(ProcessSnapshot::fileTimeToMsecsSinceEpoch(133485408000000000ULL + 12345678ULL),
              1704067200000LL + 1234);
}

} // namespace
} // namespace orvo::win
