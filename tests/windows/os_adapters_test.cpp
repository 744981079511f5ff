#include "os/windows/system_paths.h"
#include "os/windows/text_conversion.h"
#include "os/windows/windows_foreground_window.h"
#include "os/windows/windows_process_enumerator.h"
#include "os/windows/windows_tray_hover_probe.h"
#include "os/windows/windows_window_enumerator.h"

#include "test_window.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orvo::win {
namespace {

TEST(WindowsProcessEnumerator, ListsTheTestProcessWithItsNameAndStartTime) {
    const auto processes = WindowsProcessEnumerator().snapshot();
    const auto own = std::find_if(processes.begin(), processes.end(),
                                  [](const os::RawProcess& p) { return p.pid == GetCurrentProcessId(); });
    ASSERT_NE(own, processes.end());
    const std::wstring exe = currentExecutablePath();
    EXPECT_EQ(own->name, wideToUtf8(exe.substr(exe.find_last_of(L"\\/") + 1)));
    EXPECT_TRUE(own->startTimeMsUtc.has_value());
    EXPECT_TRUE(own->path.empty()) << "the snapshot reports no paths";
}

TEST(WindowsWindowEnumerator, ListsEveryTopLevelWindowWithItsProcessAndTitle) {
    const std::string title = "欧沃 窗口枚举 " + std::to_string(GetCurrentProcessId());
    const test::TestWindow window(utf8ToWide(title));
    const test::TestWindow helper(L"Default IME");
    const auto windows = WindowsWindowEnumerator().topLevelWindows();
    const auto count = [&](const std::string& t) {
        return std::count_if(windows.begin(), windows.end(), [&](const os::TopLevelWindow& w) {
            return w.pid == GetCurrentProcessId() && w.title == t;
        });
    };
    EXPECT_EQ(count(title), 1);
    EXPECT_GE(count("Default IME"), 1) << "filtering titles is the process service's business";
}

TEST(WindowsTrayHoverProbe, TellsWhetherTheCursorIsOnTheIcon) {
    POINT before{};
    GetCursorPos(&before);
    WindowsTrayHoverProbe probe;
    EXPECT_TRUE(probe.supported());
    const os::ScreenRect icon{300, 300, 16, 16};
    ASSERT_TRUE(SetCursorPos(308, 308));
    EXPECT_TRUE(probe.pointerInside(icon));
    EXPECT_FALSE(probe.pointerInside(os::ScreenRect{})) << "empty rectangle";
    ASSERT_TRUE(SetCursorPos(5, 5));
    EXPECT_FALSE(probe.pointerInside(icon));
    SetCursorPos(before.x, before.y);
}

TEST(WindowsForegroundWindow, BringsAWindowOfTheTestToTheFront) {
    const test::TestWindow behind(L"Orvo 前台适配 1");
    const test::TestWindow front(L"Orvo 前台适配 2");
    behind.show();
    front.show();
    SetForegroundWindow(front.hwnd());
    test::TestWindow::pump();
    WindowsForegroundWindow foreground;
    EXPECT_TRUE(foreground.bringToFront(behind.id()));
    EXPECT_EQ(GetForegroundWindow(), behind.hwnd());
    EXPECT_FALSE(foreground.bringToFront(0));
}

// A system function that cannot be bound makes each adapter answer "not available" the way its
// interface says, instead of ending start-up when it is built.
TEST(OsAdapters, AnswerNotAvailableWhenTheirFunctionsCannotBeBound) {
    const FunctionLookupError missing("user32.dll", "EnumWindows");
    const std::string reason = missing.what();

    try {
        WindowsProcessEnumerator(Bound<ProcessSnapshot>(missing)).snapshot();
        ADD_FAILURE() << "no exception";
    } catch (const os::ProcessApiUnavailable& e) {
        EXPECT_EQ(e.what(), reason);
    }
    try {
        WindowsWindowEnumerator(Bound<WindowList>(missing)).topLevelWindows();
        ADD_FAILURE() << "no exception";
    } catch (const os::ProcessApiUnavailable& e) {
        EXPECT_EQ(e.what(), reason);
    }

    WindowsTrayHoverProbe probe{Bound<TrayHover>(missing)};
    EXPECT_FALSE(probe.supported());
    EXPECT_FALSE(probe.pointerInside(os::ScreenRect{0, 0, 100000, 100000}));

    const test::TestWindow window(L"Orvo 前台适配 3");
    EXPECT_FALSE(WindowsForegroundWindow(Bound<ForegroundForcer>(missing)).bringToFront(window.id()));
}

} // namespace
} // namespace orvo::win
