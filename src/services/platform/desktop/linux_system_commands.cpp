#include "services/platform/desktop/linux_system_commands.h"

#include "os/process_enumerator.h"
#include "os/process_runner.h"
#include "services/platform/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

namespace orvo {

namespace {

QByteArray readTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw NetworkCommandError((platform_texts::portsUnreadable + path).toStdString());
    return file.readAll();
}

} // namespace

LinuxSystemCommands::LinuxSystemCommands(ProcessRunner& runner,
                                         std::unique_ptr<os::ProcessEnumerator> processes, QString procRoot)
    : m_runner(runner), m_processes(std::move(processes)), m_procRoot(std::move(procRoot)) {}

LinuxSystemCommands::~LinuxSystemCommands() = default;

std::vector<os::RawProcess> LinuxSystemCommands::ownProcesses(const QString& imageName) const {
    std::vector<os::RawProcess> all;
    try {
        all = m_processes->snapshot();
    } catch (const std::exception& e) {
        throw ProcessError(e.what());
    }
    std::vector<os::RawProcess> own;
#ifdef Q_OS_UNIX
    const std::uint32_t user = ::getuid();
    const std::uint32_t self = static_cast<std::uint32_t>(::getpid());
    for (os::RawProcess& process : all) {
        // The executable's own file name, not a name the process gave itself on its command line.
        if (process.owner != user || process.pid == self || process.path.empty())
            continue;
        if (QFileInfo(QString::fromStdString(process.path)).fileName() == imageName)
            own.push_back(std::move(process));
    }
#else
    Q_UNUSED(imageName);
#endif
    return own;
}

QCoro::Task<bool> LinuxSystemCommands::isImageRunning(QString imageName) {
    co_return !ownProcesses(imageName).empty();
}

QCoro::Task<bool> LinuxSystemCommands::killAll(QString imageName) {
    const std::vector<os::RawProcess> targets = ownProcesses(imageName);
    bool all = !targets.empty();
#ifdef Q_OS_UNIX
    for (const os::RawProcess& process : targets) {
        // One that ended meanwhile counts as ended.
        if (::kill(static_cast<pid_t>(process.pid), SIGKILL) != 0 && errno != ESRCH)
            all = false;
    }
#endif
    co_return all;
}

QCoro::Task<> LinuxSystemCommands::disableFirewall() {
    throw ProcessError("\"netsh\" is not available on this system");
    co_return;
}

QCoro::Task<int> LinuxSystemCommands::pingIp(QString address) {
    QStringList switches;
    switches << QStringLiteral("-c") << QStringLiteral("1") << QStringLiteral("-W") << QStringLiteral("2");
    co_return co_await runPing(m_runner, QString::fromLatin1(kPingProgram), switches, address,
                               &LinuxSystemCommands::readPingOutput);
}

QCoro::Task<QSet<int>> LinuxSystemCommands::listeningPorts() {
    const QDir net(QDir(m_procRoot).filePath(QStringLiteral("net")));
    QSet<int> ports = readListeningPorts(readTable(net.filePath(QStringLiteral("tcp"))));
    // Without IPv6 in the kernel there is no tcp6 table, and no IPv6 listener either.
    const QString tcp6 = net.filePath(QStringLiteral("tcp6"));
    if (QFileInfo::exists(tcp6))
        ports.unite(readListeningPorts(readTable(tcp6)));
    co_return ports;
}

int LinuxSystemCommands::readPingOutput(const QString& output) {
    static const QRegularExpression time(QStringLiteral(R"(time([=<])(\d+(?:\.\d+)?) ?ms)"));
    const QRegularExpressionMatch m = time.match(output);
    if (!m.hasMatch())
        return -1;
    if (m.captured(1) == QLatin1String("<"))
        return 1;
    bool ok = false;
    const double ms = m.captured(2).toDouble(&ok);
    if (!ok || ms > 1e9)
        return -1;
    return ms < 1 ? 1 : static_cast<int>(ms);
}

QSet<int> LinuxSystemCommands::readListeningPorts(const QByteArray& table) {
    // "   0: 0100007F:1F90 00000000:0000 0A ...": the local address in hexadecimal, then the remote
    // one, then the state; 0A is LISTEN. The first line holds the column titles.
    QSet<int> ports;
    const QList<QByteArray> lines = table.split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 4 || fields[3] != "0A")
            continue;
        const QByteArray& local = fields[1];
        const qsizetype colon = local.lastIndexOf(':');
        bool ok = false;
        const int port = colon < 0 ? 0 : local.mid(colon + 1).toInt(&ok, 16);
        if (ok && port > 0 && port <= 65535)
            ports.insert(port);
    }
    return ports;
}

} // namespace orvo
