#include "app/startup_session_hooks.h"

#include "app/app_context.h"
#include "services/user_process_service.h"

namespace orvo {

QCoro::Task<> StartupSessionHooks::startProcessMonitor() {
    return m_monitor.startMonitoring();
}

void StartupSessionHooks::stopProcessMonitor() {
    if (auto* monitor = m_context.find<UserProcessService>())
        monitor->stopMonitoring();
}

} // namespace orvo
