#pragma once

#include "services/platform/desktop/system_commands.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace orvo {

class ProcessRunner;

// Latency and free local ports. The forms without a runner answer through the context's
// SystemCommands (the system's own commands); the forms with a runner run Windows' ping and netstat
// by name through that runner.
class NetworkUtils {
public:
    // Milliseconds of one echo request, or -1 on any failure. Addresses that are not a host name or
    // an IP address are refused without running anything.
    static QCoro::Task<int> pingIp(QString address);
    // "ping -n 1 -w 2000 address".
    static QCoro::Task<int> pingIp(ProcessRunner& runner, QString address);

    // Whether a local socket listens on the port; raises NetworkCommandError when the ports cannot
    // be listed.
    static QCoro::Task<bool> isPortOccupied(int port);
    // From "netstat -ano".
    static QCoro::Task<bool> isPortOccupied(ProcessRunner& runner, int port);

    // The first port of start … start + 99 (within 1 … 65535) that nobody listens on, or none.
    // Raises NetworkCommandError when the ports cannot be listed.
    static QCoro::Task<std::optional<int>> findAvailablePort(int start);
    static QCoro::Task<std::optional<int>> findAvailablePort(ProcessRunner& runner, int start);

    // The readers of the Windows commands' outputs.
    static int readPingOutput(const QString& output);                // milliseconds or -1
    static bool isListening(const QString& netstatOutput, int port); // a LISTENING row for the port
    static bool isPingableAddress(const QString& address);
};

} // namespace orvo
