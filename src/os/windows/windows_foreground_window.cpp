#include "os/windows/windows_foreground_window.h"

namespace orvo::win {

WindowsForegroundWindow::WindowsForegroundWindow(Bound<ForegroundForcer> forcer)
    : forcer_(std::move(forcer)) {}

bool WindowsForegroundWindow::bringToFront(std::uintptr_t nativeWindow) {
    return forcer_ && forcer_->bringToFront(nativeWindow);
}

} // namespace orvo::win
