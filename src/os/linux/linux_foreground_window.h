#pragma once

#include "os/foreground_window.h"

namespace orvo {

// Shows, raises and activates the window; the window manager decides the rest.
class LinuxForegroundWindow final : public ForegroundWindow {
public:
    bool bringToFront(std::uintptr_t nativeWindow) override;
};

} // namespace orvo
