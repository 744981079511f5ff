#include "services/platform/desktop/windows_system_commands.h"

#include "foundation/diag.h"
#include "os/process_runner.h"
#include "os/system_folder.h"
#include "services/platform/texts.h"

#include <QRegularExpression>

namespace orvo {

namespace {

QString outputText(const ProcessRunner& runner, const ProcessResult& result) {
    return decodeProcessOutput(result.standardOutput, runner.outputEncoding());
}

// A command that ran but reported a failure: its exit code and what it said about it.
ProcessError commandFailed(const ProcessRunner& runner, const QString& name, const ProcessResult& result) {
    QString said = decodeProcessOutput(result.standardError, runner.outputEncoding()).trimmed();
    if (said.isEmpty())
        said = outputText(runner, result).trimmed();
    return ProcessError(QString::fromLatin1("\"%1\" failed with exit code %2: %3")
                            .arg(name)
                            .arg(result.exitCode)
                            .arg(said)
                            .toStdString());
}

} // namespace

WindowsSystemCommands::WindowsSystemCommands(ProcessRunner& runner, const os::SystemFolder& folder)
    : m_runner(runner), m_folder(folder) {}

QString WindowsSystemCommands::program(const QString& name) const {
    const QString path = QString::fromStdWString(m_folder.programPath(name.toStdWString()));
    if (path.isEmpty())
        throw ProcessError(
            QString::fromLatin1("\"%1\" is not available on this system").arg(name).toStdString());
    return path;
}

QCoro::Task<bool> WindowsSystemCommands::isImageRunning(QString imageName) {
    const QString tasklist = program(QStringLiteral("tasklist"));
    QStringList arguments;
    arguments << QStringLiteral("/FI") << QStringLiteral("IMAGENAME eq ") + imageName << QStringLiteral("/FO")
              << QStringLiteral("CSV") << QStringLiteral("/NH");
    const ProcessResult result = co_await m_runner.run(tasklist, arguments);
    if (result.exitCode != 0)
        throw commandFailed(m_runner, QStringLiteral("tasklist"), result);
    // Image names are compared without regard to case, as Windows does.
    co_return outputText(m_runner, result).contains(imageName, Qt::CaseInsensitive);
}

QCoro::Task<bool> WindowsSystemCommands::killAll(QString imageName) {
    const QString taskkill = program(QStringLiteral("taskkill"));
    QStringList arguments;
    arguments << QStringLiteral("/F") << QStringLiteral("/IM") << imageName;
    const ProcessResult result = co_await m_runner.run(taskkill, arguments);
    co_return result.exitCode == 0;
}

QCoro::Task<> WindowsSystemCommands::disableFirewall() {
    const QString netsh = program(QStringLiteral("netsh"));
    QStringList arguments;
    arguments << QStringLiteral("advfirewall") << QStringLiteral("set") << QStringLiteral("allprofiles")
              << QStringLiteral("state") << QStringLiteral("off");
    const ProcessResult result = co_await m_runner.run(netsh, arguments);
    if (result.exitCode != 0)
        throw commandFailed(m_runner, QStringLiteral("netsh"), result);
}

QCoro::Task<int> WindowsSystemCommands::pingIp(QString address) {
    QString path;
    try {
        path = program(QStringLiteral("ping"));
    } catch (const ProcessError& e) {
        diag(platform_texts::pingFailed + QString::fromUtf8(e.what()));
        co_return -1;
    }
    co_return co_await ping(m_runner, path, address);
}

QCoro::Task<QSet<int>> WindowsSystemCommands::listeningPorts() {
    QString path;
    try {
        path = program(QStringLiteral("netstat"));
    } catch (const ProcessError& e) {
        throw NetworkCommandError(
            (platform_texts::netstatFailed + QString::fromUtf8(e.what())).toStdString());
    }
    co_return co_await netstatListening(m_runner, path);
}

QCoro::Task<int> WindowsSystemCommands::ping(ProcessRunner& runner, QString program, QString address) {
    QStringList switches;
    switches << QStringLiteral("-n") << QStringLiteral("1") << QStringLiteral("-w") << QStringLiteral("2000");
    co_return co_await runPing(runner, program, switches, address, &WindowsSystemCommands::readPingOutput);
}

QCoro::Task<QSet<int>> WindowsSystemCommands::netstatListening(ProcessRunner& runner, QString program) {
    ProcessResult result;
    try {
        QStringList arguments;
        arguments << QStringLiteral("-ano");
        result = co_await runner.run(program, arguments);
    } catch (const ProcessError& e) {
        throw NetworkCommandError(
            (platform_texts::netstatFailed + QString::fromUtf8(e.what())).toStdString());
    }
    if (result.exitCode != 0)
        throw NetworkCommandError(
            (platform_texts::netstatFailed +
             decodeProcessOutput(result.standardError, runner.outputEncoding()).trimmed())
                .toStdString());
    // A listing cut short could miss a listener and call its port free.
    if (result.outputTruncated)
        throw NetworkCommandError(
            (platform_texts::netstatFailed + QStringLiteral("output too long")).toStdString());
    co_return readListeningPorts(outputText(runner, result));
}

int WindowsSystemCommands::readPingOutput(const QString& output) {
    static const QRegularExpression time(QString::fromUtf8(R"((?:time|时间|時間)[=<](\d+)ms)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = time.match(output);
    if (!m.hasMatch())
        return -1;
    bool ok = false;
    const int ms = m.captured(1).toInt(&ok);
    if (!ok)
        return -1;
    if (ms == 0 && output.contains(QLatin1String("<1ms")))
        return 1;
    return ms;
}

QSet<int> WindowsSystemCommands::readListeningPorts(const QString& netstatOutput) {
    // "  TCP    0.0.0.0:135    0.0.0.0:0    LISTENING    1084": only the local address (the second
    // column) counts; a foreign address that holds the port says nothing about this machine.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QSet<int> ports;
    const QStringList lines = netstatOutput.split(u'\n');
    for (const QString& line : lines) {
        const QStringList columns = line.split(blanks, Qt::SkipEmptyParts);
        if (columns.size() < 4 || columns[3] != QLatin1String("LISTENING"))
            continue;
        const QString& local = columns[1];
        bool ok = false;
        const int port = local.mid(local.lastIndexOf(u':') + 1).toInt(&ok);
        if (ok && local.contains(u':') && port > 0 && port <= 65535)
            ports.insert(port);
    }
    return ports;
}

} // namespace orvo
