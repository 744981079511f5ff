#include "os/process_runner.h"

#include <QCoro/QCoroProcess>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>

namespace orvo {

namespace {

ProcessError failure(const QString& program, const QString& problem) {
    return ProcessError(QString::fromLatin1("\"%1\" %2").arg(program, problem).toStdString());
}

} // namespace

QString decodeProcessOutput(const QByteArray& bytes, const QByteArray& encoding) {
    QStringDecoder decoder =
        encoding.isEmpty() ? QStringDecoder(QStringConverter::System) : QStringDecoder(encoding.constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringConverter::System);
    return decoder.decode(bytes);
}

SystemProcessRunner::SystemProcessRunner(QString systemFolder, std::chrono::milliseconds timeout)
    : m_folder(std::move(systemFolder)), m_timeout(timeout) {}

QString SystemProcessRunner::defaultSystemFolder() {
#ifdef Q_OS_WIN
    QString root = qEnvironmentVariable("SystemRoot");
    if (root.isEmpty())
        root = QString::fromLatin1("C:\\Windows");
    return QDir(root).filePath(QString::fromLatin1("System32"));
#else
    return {};
#endif
}

QCoro::Task<ProcessResult> SystemProcessRunner::run(QString program, QStringList arguments) {
    if (program.isEmpty() || program.contains(u'/') || program.contains(u'\\') || program.startsWith(u'.') ||
        program.startsWith(u'-'))
        throw failure(program, QString::fromLatin1("is not a system command name"));
    if (m_folder.isEmpty())
        throw failure(program, QString::fromLatin1("is not available on this system"));

    QString path = QDir(m_folder).filePath(program);
#ifdef Q_OS_WIN
    if (!path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        path += QString::fromLatin1(".exe");
#endif
    if (!QFileInfo(path).isFile())
        throw failure(program, QString::fromLatin1("is not available on this system"));

    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    auto coro = qCoro(process);
    if (!co_await coro.start(QIODevice::ReadOnly))
        throw failure(program, QString::fromLatin1("could not start: ") + process.errorString());
    if (!co_await coro.waitForFinished(m_timeout)) {
        process.kill();
        process.waitForFinished(1000);
        throw failure(program, QString::fromLatin1("did not finish in time"));
    }
    if (process.exitStatus() == QProcess::CrashExit)
        throw failure(program, QString::fromLatin1("ended abnormally"));
    ProcessResult result;
    result.exitCode = process.exitCode();
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    co_return result;
}

} // namespace orvo
