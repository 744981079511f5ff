#include "app/startup_process_monitor.h"

#include "app/app_context.h"
#include "services/user_process_service.h"

namespace orvo {

QCoro::Task<> StartupProcessMonitor::startMonitoring() {
    if (auto* monitor = m_context.find<UserProcessService>())
        co_await monitor->startMonitoring();
}

} // namespace orvo
