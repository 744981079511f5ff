#pragma once

#include "services/platform/desktop/system_commands.h"

namespace orvo {

// The system commands through Windows' own programs (tasklist, taskkill, netsh, ping, netstat),
// each started by its full path in the system folder.
class WindowsSystemCommands final : public SystemCommands {
public:
    WindowsSystemCommands(ProcessRunner& runner, const os::SystemFolder& folder);

    // Searches tasklist's listing of that image name for the name.
    QCoro::Task<bool> isImageRunning(QString imageName) override;
    // taskkill /F /IM: true when it exits 0 (it answers 128 when no such process runs).
    QCoro::Task<bool> killAll(QString imageName) override;
    // netsh advfirewall set allprofiles state off.
    QCoro::Task<> disableFirewall() override;
    QCoro::Task<int> pingIp(QString address) override;
    QCoro::Task<QSet<int>> listeningPorts() override;

    // "ping -n 1 -w 2000 address" through any runner, `program` as the runner takes it.
    static QCoro::Task<int> ping(ProcessRunner& runner, QString program, QString address);
    // "netstat -ano" through any runner; raises NetworkCommandError.
    static QCoro::Task<QSet<int>> netstatListening(ProcessRunner& runner, QString program);

    // The milliseconds of ping's reply line ("time=23ms", "时间<1ms": 1), or -1.
    static int readPingOutput(const QString& output);
    // The local ports of netstat's TCP rows in the state LISTENING.
    static QSet<int> readListeningPorts(const QString& netstatOutput);

private:
    // The program's full path in the system folder; raises ProcessError when there is none.
    QString program(const QString& name) const;

    ProcessRunner& m_runner;
    const os::SystemFolder& m_folder;
};

} // namespace orvo
