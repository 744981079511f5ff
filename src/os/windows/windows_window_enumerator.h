#pragma once

#include "os/window_enumerator.h"
#include "os/windows/bound.h"
#include "os/windows/window_list.h"

namespace orvo::win {

// Every top-level window (EnumWindows through WindowList) with its owning process and title; the
// filtering of titles is the process service's. Throws ProcessApiUnavailable with the binding's
// reason while the user32 functions cannot be bound.
class WindowsWindowEnumerator final : public os::WindowEnumerator {
public:
    explicit WindowsWindowEnumerator(Bound<WindowList> windows = {});
    std::vector<os::TopLevelWindow> topLevelWindows() override;

private:
    Bound<WindowList> windows_;
};

} // namespace orvo::win
