#pragma once

#include "services/platform/desktop/system_commands.h"

#include <QByteArray>
#include <vector>

namespace orvo {

namespace os {
class ProcessEnumerator;
struct RawProcess;
} // namespace os

// The system commands on Linux, where the client is not elevated: processes are this user's own
// only, found through the process list and ended with SIGKILL; the firewall is left alone; ping is
// /usr/bin/ping; listening ports come from the kernel's socket tables.
class LinuxSystemCommands final : public SystemCommands {
public:
    static constexpr const char* kPingProgram = "/usr/bin/ping";

    // `procRoot` is "/proc" outside tests.
    LinuxSystemCommands(ProcessRunner& runner, std::unique_ptr<os::ProcessEnumerator> processes,
                        QString procRoot = QStringLiteral("/proc"));
    ~LinuxSystemCommands() override;

    // This user's processes whose executable's file name is exactly `imageName`.
    QCoro::Task<bool> isImageRunning(QString imageName) override;
    // Sends them SIGKILL (never this process itself); true when there were some and every one was
    // signalled.
    QCoro::Task<bool> killAll(QString imageName) override;
    // Not available: raises ProcessError.
    QCoro::Task<> disableFirewall() override;
    // "ping -c 1 -W 2 address".
    QCoro::Task<int> pingIp(QString address) override;
    // The LISTEN entries of net/tcp and net/tcp6.
    QCoro::Task<QSet<int>> listeningPorts() override;

    // The milliseconds of the reply line ("time=23.4 ms": 23; below 1, and "time<1 ms": 1), or -1.
    static int readPingOutput(const QString& output);
    // The local ports of the entries in the state LISTEN of a net/tcp or net/tcp6 table.
    static QSet<int> readListeningPorts(const QByteArray& table);

private:
    std::vector<os::RawProcess> ownProcesses(const QString& imageName) const;

    ProcessRunner& m_runner;
    std::unique_ptr<os::ProcessEnumerator> m_processes;
    QString m_procRoot;
};

} // namespace orvo
