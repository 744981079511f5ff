#include "app/startup_trace.h"

#include <QtGlobal>
#include <cstdio>

namespace orvo {

StartupTrace::StartupTrace(std::chrono::steady_clock::time_point processStart)
    : m_processStart(processStart), m_enabled(qEnvironmentVariableIsSet("ORVO_STARTUP_TRACE")) {}

void StartupTrace::step(const char* name) const {
    if (!m_enabled)
        return;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_processStart).count();
    std::fprintf(stderr, "startup-step %s ms=%.2f\n", name, ms);
}

} // namespace orvo
