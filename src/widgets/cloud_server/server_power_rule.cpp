#include "widgets/cloud_server/server_power_rule.h"

#include "models/cloud_server/cloud_server.h"

#include <initializer_list>

namespace orvo {

namespace {

bool runningStateIs(const CloudServer& server, std::initializer_list<const char*> states) {
    if (!server.runningStatus)
        return false;
    for (const char* state : states)
        if (*server.runningStatus == QLatin1String(state))
            return true;
    return false;
}

} // namespace

bool isStopping(const CloudServer& server) {
    return server.runningStatus == QStringLiteral("stopping");
}

bool isPowerButtonEnabled(const CloudServer& server, PowerButton button) {
    switch (button) {
    case PowerButton::Start:
        return server.isAuthenticated && runningStateIs(server, {"offline"});
    case PowerButton::Restart:
        return server.isAuthenticated && runningStateIs(server, {"running"});
    case PowerButton::Stop:
        return server.isAuthenticated && runningStateIs(server, {"running", "starting"});
    case PowerButton::ForceStop:
        return isStopping(server);
    }
    return false;
}

} // namespace orvo
