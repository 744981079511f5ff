#include "os/windows/text_conversion.h"
#include "os/windows/window_list.h"

#include "test_window.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orvo::win {
namespace {

std::optional<WindowInfo> find(const std::vector<WindowInfo>& windows, std::uintptr_t handle) {
    const auto found = std::find_if(windows.begin(), windows.end(),
                                    [handle](const WindowInfo& w) { return w.handle == handle; });
    return found == windows.end() ? std::nullopt : std::optional<WindowInfo>(*found);
}

TEST(WindowList, FindsAWindowOfTheTestWithItsProcessTitleAndVisibility) {
    const test::TestWindow window(L"欧沃开黑 窗口测试");
    ASSERT_TRUE(window.hwnd());
    const WindowList list;

    auto found = find(list.topLevelWindows(), window.id());
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->processId, GetCurrentProcessId());
    EXPECT_EQ(found->title, "欧沃开黑 窗口测试");
    EXPECT_FALSE(found->visible);
    EXPECT_FALSE(list.isVisible(window.id()));
    EXPECT_EQ(list.title(window.id()), "欧沃开黑 窗口测试");

    window.show();
    EXPECT_TRUE(list.isVisible(window.id()));
    window.show(SW_MINIMIZE);
    EXPECT_TRUE(list.isVisible(window.id())) << "a minimised window is visible to Windows";
    found = find(list.topLevelWindows(), window.id());
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->visible);

    EXPECT_FALSE(list.isVisible(0));
}

TEST(WindowList, TitlesOfAProcessAreShownTitlesEachOnceAndCutAt259Characters) {
    const std::wstring longTitle(300, L'长');
    const test::TestWindow first(L"Orvo 标题");
    const test::TestWindow second(L"Orvo 标题");
    const test::TestWindow longWindow(longTitle);
    const test::TestWindow ime(L"IME helper");
    const test::TestWindow tsf(L"MSCTFIME UI");

    const auto titles = WindowList().titlesOf(GetCurrentProcessId());
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Orvo 标题"), 1);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), wideToUtf8(longTitle.substr(0, 259))), 1);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "IME helper"), 0);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "MSCTFIME UI"), 0);
}

TEST(WindowList, ShownTitleRule) {
    const struct {
        const char* title;
        bool shown;
    } cases[] = {
        {"", false},       {"Default IME", false},    {"MSCTFIME UI", false},   {"IME", false},
        {"IMEPad", false}, {"Microsoft Edge", false}, {"Minecraft 1.20", true}, {"QQ音乐 - 歌手", true},
        {"My IME", true},  {"default ime", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(WindowList::isShownTitle(c.title), c.shown);
    }
}

} // namespace
} // namespace orvo::win
