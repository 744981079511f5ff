#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvo::win {

// One top-level window. `handle` is the HWND as an integer (a Qt adapter passes QWidget::winId()).
struct WindowInfo {
    std::uintptr_t handle = 0;
    std::uint32_t processId = 0;
    std::string title; // UTF-8, at most kTitleCapacity - 1 characters
    bool visible = false;
};

// Enumeration of the top-level windows with their owning processes, titles and visibility.
class WindowList {
public:
    // Characters read of a title, its terminating zero included.
    static constexpr int kTitleCapacity = 260;

    // Throws BindingError.
    WindowList();
    ~WindowList();

    // Every top-level window, in Windows' z-order.
    std::vector<WindowInfo> topLevelWindows() const;
    // The shown titles (see isShownTitle) of each process's top-level windows, each once, in the
    // order found. One enumeration for all processes.
    std::unordered_map<std::uint32_t, std::vector<std::string>> titlesByProcess() const;
    std::vector<std::string> titlesOf(std::uint32_t processId) const;

    std::string title(std::uintptr_t window) const;
    // Visible to Windows: shown, minimised included. A handle that is no window is not visible.
    bool isVisible(std::uintptr_t window) const;

    // False for empty titles and for the helper windows of input methods and system components:
    // "Default IME", "MSCTFIME UI", and titles starting with "IME" or "Microsoft".
    static bool isShownTitle(std::string_view title);

private:
    struct Api;
    std::unique_ptr<Api> api_;
};

} // namespace orvo::win
