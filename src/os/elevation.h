#pragma once

// Plain C++ on purpose: the Windows implementation reads the process token and starts the client
// through the shell without Qt.

#include <string>
#include <vector>

namespace orvo::os {

enum class ElevationState {
    Elevated,
    NotElevated,
    // The system has no notion of it (Linux): callers go on as when elevated.
    NotApplicable,
};

// Administrator rights of this process, and starting the client again with them.
class Elevation {
public:
    virtual ~Elevation() = default;
    virtual ElevationState isElevated() const = 0;
    // Starts this process's own executable file (never a path taken from the command line or the
    // working folder) elevated, with exactly `arguments`. True when the system started it; false
    // when the user refused the prompt, the start failed or the system cannot elevate.
    virtual bool relaunchElevated(const std::vector<std::wstring>& arguments) = 0;
};

} // namespace orvo::os
