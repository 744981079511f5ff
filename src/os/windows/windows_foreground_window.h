#pragma once

#include "os/foreground_window.h"
#include "os/windows/bound.h"
#include "os/windows/foreground_forcer.h"

namespace orvo::win {

// Wins the foreground for a window of this process through ForegroundForcer; false while its
// functions cannot be bound.
class WindowsForegroundWindow final : public orvo::ForegroundWindow {
public:
    explicit WindowsForegroundWindow(Bound<ForegroundForcer> forcer = {});
    bool bringToFront(std::uintptr_t nativeWindow) override;

private:
    Bound<ForegroundForcer> forcer_;
};

} // namespace orvo::win
