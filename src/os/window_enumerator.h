#pragma once

// Plain C++ on purpose, like process_enumerator.h: the Windows implementation (EnumWindows,
// GetWindowThreadProcessId, GetWindowTextW) is built without Qt. Texts are UTF-8.

#include "os/process_enumerator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo::os {

// One top-level window and the process that owns it.
struct TopLevelWindow {
    std::uint32_t pid = 0;
    // The title as the system reports it (may be empty; filtering is the caller's business).
    std::string title;
};

class WindowEnumerator {
public:
    virtual ~WindowEnumerator() = default;
    // Every top-level window, in the system's enumeration order, in one pass. An empty list where
    // there is no window system (no display). Throws ProcessApiUnavailable when the system
    // functions cannot be bound, and std::runtime_error when the enumeration itself fails.
    virtual std::vector<TopLevelWindow> topLevelWindows() = 0;
};

} // namespace orvo::os
