#include "os/windows/elevation_check.h"
#include "os/windows/foreground_forcer.h"
#include "os/windows/tray_hover.h"

#include "test_window.h"

#include <gtest/gtest.h>
#include <shlobj.h>

namespace orvo::win {
namespace {

TEST(ForegroundForcer, BringsAWindowOfTheTestToTheFrontFromBehindMinimisedOrHidden) {
    const ForegroundForcer forcer;
    const test::TestWindow first(L"Orvo 前台 1");
    const test::TestWindow second(L"Orvo 前台 2");
    const test::TestWindow hidden(L"Orvo 前台 3");
    first.show();
    second.show();
    SetForegroundWindow(second.hwnd());
    test::TestWindow::pump();

    EXPECT_TRUE(forcer.bringToFront(first.id()));
    EXPECT_EQ(GetForegroundWindow(), first.hwnd());
    EXPECT_EQ(GetWindowLongW(first.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "raised, not left topmost";

    second.show(SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(second.hwnd()));
    EXPECT_TRUE(forcer.bringToFront(second.id()));
    EXPECT_FALSE(IsIconic(second.hwnd())) << "restored";
    EXPECT_EQ(GetForegroundWindow(), second.hwnd());

    EXPECT_TRUE(forcer.bringToFront(hidden.id()));
    EXPECT_TRUE(IsWindowVisible(hidden.hwnd()));
    EXPECT_EQ(GetForegroundWindow(), hidden.hwnd());
}

TEST(ForegroundForcer, RefusesAHandleThatIsNoWindow) {
    const ForegroundForcer forcer;
    HWND gone = nullptr;
    {
        const test::TestWindow window(L"Orvo 已关闭");
        gone = window.hwnd();
    }
    EXPECT_FALSE(forcer.bringToFront(0));
    EXPECT_FALSE(forcer.bringToFront(reinterpret_cast<std::uintptr_t>(gone)));
}

TEST(ElevationCheck, AgreesWithTheSystemsAdministratorCheck) {
    EXPECT_EQ(ElevationCheck().isElevated(), IsUserAnAdmin() != FALSE);
}

TEST(TrayHover, ReportsEnteringAndLeavingTheIconOnce) {
    TrayHover hover;
    const ScreenRect icon{100, 200, 24, 24};
    const struct {
        const char* what;
        std::optional<ScreenPoint> cursor;
        TrayHover::Change change;
        bool hovering;
    } steps[] = {
        {"outside", ScreenPoint{10, 10}, TrayHover::Change::None, false},
        {"right edge is outside", ScreenPoint{124, 210}, TrayHover::Change::None, false},
        {"top-left corner", ScreenPoint{100, 200}, TrayHover::Change::Entered, true},
        {"still inside", ScreenPoint{123, 223}, TrayHover::Change::None, true},
        {"bottom edge is outside", ScreenPoint{110, 224}, TrayHover::Change::Left, false},
        {"back in", ScreenPoint{110, 210}, TrayHover::Change::Entered, true},
        {"cursor unreadable", std::nullopt, TrayHover::Change::Left, false},
        {"still unreadable", std::nullopt, TrayHover::Change::None, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(hover.update(icon, step.cursor), step.change);
        EXPECT_EQ(hover.hovering(), step.hovering);
    }
    EXPECT_EQ(hover.update(ScreenRect{}, ScreenPoint{0, 0}), TrayHover::Change::None) << "unknown geometry";
}

TEST(TrayHover, PollsTheRealCursor) {
    POINT before{};
    GetCursorPos(&before);
    TrayHover hover;
    const ScreenRect icon{300, 300, 16, 16};

    ASSERT_TRUE(SetCursorPos(5, 5));
    EXPECT_EQ(hover.poll(icon), TrayHover::Change::None);
    ASSERT_TRUE(SetCursorPos(308, 308));
    const auto cursor = hover.cursorPosition();
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->x, 308);
    EXPECT_EQ(hover.poll(icon), TrayHover::Change::Entered);
    ASSERT_TRUE(SetCursorPos(5, 5));
    EXPECT_EQ(hover.poll(icon), TrayHover::Change::Left);

    SetCursorPos(before.x, before.y);
}

} // namespace
} // namespace orvo::win
