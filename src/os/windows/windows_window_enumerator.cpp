#include "os/windows/windows_window_enumerator.h"

namespace orvo::win {

WindowsWindowEnumerator::WindowsWindowEnumerator(Bound<WindowList> windows) : windows_(std::move(windows)) {}

std::vector<os::TopLevelWindow> WindowsWindowEnumerator::topLevelWindows() {
    if (!windows_) {
        throw os::ProcessApiUnavailable(windows_.reason());
    }
    std::vector<os::TopLevelWindow> out;
    for (WindowInfo& window : windows_->topLevelWindows()) {
        out.push_back({window.processId, std::move(window.title)});
    }
    return out;
}

} // namespace orvo::win
