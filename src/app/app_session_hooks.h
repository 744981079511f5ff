#pragma once

#include "services/user/session_hooks.h"

namespace orvo {

class AppContext;

// The session steps of the running client over the services registered in its context (a step
// whose service is not registered is skipped).
class AppSessionHooks final : public SessionHooks {
public:
    explicit AppSessionHooks(AppContext& context) : m_context(context) {}

    QCoro::Task<> openDatabase(QString userId) override;
    QCoro::Task<> closeDatabase() override;
    void connectPush() override;
    void disconnectPush() override;
    QCoro::Task<> initOnlinePlay() override;
    QCoro::Task<> endOnlinePlay() override;
    QCoro::Task<> startProcessMonitor() override;
    void stopProcessMonitor() override;
    void clearUserState() override;

private:
    AppContext& m_context;
};

} // namespace orvo
