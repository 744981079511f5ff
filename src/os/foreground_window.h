#pragma once

// Plain C++ on purpose: the Windows implementation includes this header without Qt.

#include <cstdint>

namespace orvo {

// Forces a top-level window of this process to the front with the keyboard focus. The caller
// has already shown the window; this only wins the foreground against the system's rules.
class ForegroundWindow {
public:
    virtual ~ForegroundWindow() = default;
    // `nativeWindow` is the window's native handle (HWND on Windows, the WId elsewhere). False
    // when no such window exists or the system refused.
    virtual bool bringToFront(std::uintptr_t nativeWindow) = 0;
};

} // namespace orvo
