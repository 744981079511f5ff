#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <stdexcept>

namespace orvo {

class ProcessRunner;

// netstat failed; the message starts with "netstat命令执行失败: ".
class NetworkCommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Latency and free local ports through the system's ping and netstat commands (Windows
// switches). The forms without a runner use the context's ProcessRunner, registering the
// system runner the first time when none is there.
class NetworkUtils {
public:
    // Milliseconds of one echo request ("ping -n 1 -w 2000 address"), or -1 on any failure.
    // Addresses that are not a host name or an IP address are refused without running ping.
    static QCoro::Task<int> pingIp(QString address);
    static QCoro::Task<int> pingIp(ProcessRunner& runner, QString address);

    // Whether a local socket listens on the port ("netstat -ano"); raises NetworkCommandError
    // when netstat fails.
    static QCoro::Task<bool> isPortOccupied(int port);
    static QCoro::Task<bool> isPortOccupied(ProcessRunner& runner, int port);

    // The first port of start … start + 99 (within 1 … 65535) that nobody listens on, or none.
    // Raises NetworkCommandError when netstat fails.
    static QCoro::Task<std::optional<int>> findAvailablePort(int start);
    static QCoro::Task<std::optional<int>> findAvailablePort(ProcessRunner& runner, int start);

    // The readers of the commands' outputs.
    static int readPingOutput(const QString& output);                // milliseconds or -1
    static bool isListening(const QString& netstatOutput, int port); // a LISTENING line for the port
    static bool isPingableAddress(const QString& address);

    static ProcessRunner& runner(); // the context's runner
};

} // namespace orvo
