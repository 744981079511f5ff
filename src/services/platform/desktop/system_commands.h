#pragma once

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace orvo {

class ProcessRunner;

namespace os {
class SystemFolder;
}

// The local ports could not be listed (netstat failed, or the kernel's socket tables could not be
// read); the message names the cause.
class NetworkCommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The system commands of online play: processes by image name, the firewall, latency and listening
// ports. On Windows these are the system's own programs, started from the system folder only; on
// Linux the nearest real things.
class SystemCommands {
public:
    virtual ~SystemCommands() = default;

    // Whether a process with this executable file name ("WinIPBroadcast.exe") runs. Raises
    // ProcessError when that cannot be found out.
    virtual QCoro::Task<bool> isImageRunning(QString imageName) = 0;
    // Ends every process with this executable file name at once. True when the system reports them
    // ended; false when none ran or some could not be ended. Raises ProcessError when the command
    // cannot be run.
    virtual QCoro::Task<bool> killAll(QString imageName) = 0;
    // Switches the firewall off for every profile. Raises ProcessError when that is not available
    // here or the command fails.
    virtual QCoro::Task<> disableFirewall() = 0;
    // Milliseconds of one echo request, or -1 on any failure; never raises. Texts that are not a host
    // name or an IP address are refused without starting anything.
    virtual QCoro::Task<int> pingIp(QString address) = 0;
    // The local TCP ports that a socket listens on. Raises NetworkCommandError.
    virtual QCoro::Task<QSet<int>> listeningPorts() = 0;

    // A host name or an IP address, and nothing that ping would read as a switch.
    static bool isPingableAddress(const QString& address);

    // The commands of the system the client runs on.
    static std::unique_ptr<SystemCommands> forThisSystem(ProcessRunner& runner,
                                                         const os::SystemFolder& folder);

protected:
    using PingReader = int (*)(const QString& output);
    // One echo request: `program` with `switches` and then `address`, its reply read by `read`; -1 on
    // any failure or exit code other than 0, and nothing started for a text that is no address.
    static QCoro::Task<int> runPing(ProcessRunner& runner, QString program, QStringList switches,
                                    QString address, PingReader read);
};

} // namespace orvo
