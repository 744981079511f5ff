#pragma once

#include "services/platform/process_monitor.h"

namespace orvo {

class AppContext;

// The platform start-up's process monitor as start-up registers it: the activity report of the
// context's UserProcessService (nothing while that is not registered).
class StartupProcessMonitor final : public ProcessMonitor {
public:
    explicit StartupProcessMonitor(AppContext& context) : m_context(context) {}
    QCoro::Task<> startMonitoring() override;

private:
    AppContext& m_context;
};

} // namespace orvo
