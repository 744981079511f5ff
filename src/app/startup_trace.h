#pragma once

#include <chrono>

namespace orvo {

// With ORVO_STARTUP_TRACE set, one line "startup-step <name> ms=<since process start>" on the
// standard error at each step of start-up, for timing where a start goes; silent otherwise.
class StartupTrace {
public:
    explicit StartupTrace(std::chrono::steady_clock::time_point processStart);
    void step(const char* name) const;
    bool enabled() const { return m_enabled; }

private:
    std::chrono::steady_clock::time_point m_processStart;
    bool m_enabled;
};

} // namespace orvo
