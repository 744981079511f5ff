#pragma once

#include "app/startup_process_monitor.h"
#include "services/user/session_hooks.h"

namespace orvo {

class AppContext;

// The per-user services that sign-in starts and sign-out stops, as start-up registers them: each
// hook reaches its service in the context and does nothing while that service is not there.
// So far the activity report (UserProcessService); the database, push and online-play hooks keep
// the base's stand-ins until their services arrive.
class StartupSessionHooks final : public SessionHooks {
public:
    explicit StartupSessionHooks(AppContext& context) : m_context(context), m_monitor(context) {}

    QCoro::Task<> startProcessMonitor() override;
    void stopProcessMonitor() override;

private:
    AppContext& m_context;
    StartupProcessMonitor m_monitor;
};

} // namespace orvo
