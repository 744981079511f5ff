#include "os/windows/foreground_forcer.h"

#include "os/windows/system_library.h"

#include <windows.h>

namespace orvo::win {

struct ForegroundForcer::Api {
    SystemLibrary user32{"user32.dll"};
    SystemLibrary kernel32{"kernel32.dll"};
    ORVO_WIN_BIND(user32, IsWindow);
    ORVO_WIN_BIND(user32, IsIconic);
    ORVO_WIN_BIND(user32, IsWindowVisible);
    ORVO_WIN_BIND(user32, ShowWindow);
    ORVO_WIN_BIND(user32, GetForegroundWindow);
    ORVO_WIN_BIND(user32, GetWindowThreadProcessId);
    ORVO_WIN_BIND(user32, AttachThreadInput);
    ORVO_WIN_BIND(user32, SetWindowPos);
    ORVO_WIN_BIND(user32, BringWindowToTop);
    ORVO_WIN_BIND(user32, SetForegroundWindow);
    ORVO_WIN_BIND(user32, SetActiveWindow);
    ORVO_WIN_BIND(user32, SetFocus);
    ORVO_WIN_BIND(kernel32, GetCurrentThreadId);
};

namespace {

// Input of two threads joined for the switch and parted again on every path.
class AttachedInput {
public:
    AttachedInput(decltype(&::AttachThreadInput) attach, DWORD self, DWORD other)
        : attach_(attach), self_(self), other_(other) {
        attached_ = other_ != 0 && other_ != self_ && attach_(self_, other_, TRUE);
    }
    ~AttachedInput() {
        if (attached_) {
            attach_(self_, other_, FALSE);
        }
    }
    AttachedInput(const AttachedInput&) = delete;
    AttachedInput& operator=(const AttachedInput&) = delete;

private:
    decltype(&::AttachThreadInput) attach_;
    DWORD self_;
    DWORD other_;
    bool attached_ = false;
};

} // namespace

ForegroundForcer::ForegroundForcer() : api_(std::make_unique<Api>()) {}

ForegroundForcer::~ForegroundForcer() = default;

bool ForegroundForcer::bringToFront(std::uintptr_t handle) const {
    const auto& api = *api_;
    const HWND window = reinterpret_cast<HWND>(handle);
    if (!window || !api.IsWindow(window)) {
        return false;
    }
    if (api.IsIconic(window)) {
        api.ShowWindow(window, SW_RESTORE);
    } else if (!api.IsWindowVisible(window)) {
        api.ShowWindow(window, SW_SHOW);
    }
    if (api.GetForegroundWindow() == window) {
        return true;
    }
    const HWND foreground = api.GetForegroundWindow();
    const DWORD foregroundThread = foreground ? api.GetWindowThreadProcessId(foreground, nullptr) : 0;
    {
        const AttachedInput input(api.AttachThreadInput, api.GetCurrentThreadId(), foregroundThread);
        // Topmost and back raises the window above every other without leaving it topmost.
        constexpr UINT kFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW;
        api.SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kFlags);
        api.SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kFlags);
        api.BringWindowToTop(window);
        api.SetForegroundWindow(window);
        api.SetActiveWindow(window);
        api.SetFocus(window);
    }
    return api.GetForegroundWindow() == window;
}

} // namespace orvo::win
