#pragma once

#include <cstdint>
#include <memory>

namespace orvo::win {

// Brings a window of this process to the front even when another program holds the foreground:
// Windows only lets the foreground thread hand the foreground on, so the calling thread attaches
// its input to that thread for the duration of the switch.
class ForegroundForcer {
public:
    // Throws BindingError.
    ForegroundForcer();
    ~ForegroundForcer();

    // Restores the window when minimised, shows it when hidden, raises it and makes it the foreground
    // window. True when it is the foreground window afterwards; false for a handle that is no window.
    bool bringToFront(std::uintptr_t window) const;

private:
    struct Api;
    std::unique_ptr<Api> api_;
};

} // namespace orvo::win
