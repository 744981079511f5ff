#pragma once

#include <QCoro/QCoroTask>

namespace orvo {

// The activity report that the platform start-up starts while a user is signed in. The user
// process service implements it; without one registered in AppContext the step is skipped.
class ProcessMonitor {
public:
    virtual ~ProcessMonitor() = default;
    // Starts (or restarts) the periodic report; does nothing while signed out.
    virtual QCoro::Task<> startMonitoring() = 0;
};

} // namespace orvo
