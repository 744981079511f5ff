#include "os/process_runner.h"

#include "os/system_folder.h"

#include <QCoro/QCoroProcess>
#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QPointer>
#include <QProcess>
#include <QStringDecoder>

namespace orvo {

namespace {

ProcessError failure(const QString& program, const QString& problem) {
    return ProcessError(QString::fromLatin1("\"%1\" %2").arg(program, problem).toStdString());
}

// The last `cap` bytes of a stream.
class Tail {
public:
    explicit Tail(qsizetype cap) : m_cap(std::max<qsizetype>(cap, 0)) {}

    void append(const QByteArray& bytes) {
        m_bytes += bytes;
        if (m_bytes.size() > m_cap) {
            m_bytes.remove(0, m_bytes.size() - m_cap);
            m_truncated = true;
        }
    }
    const QByteArray& bytes() const { return m_bytes; }
    bool truncated() const { return m_truncated; }

private:
    qsizetype m_cap;
    QByteArray m_bytes;
    bool m_truncated = false;
};

// A QProcess that can let its child go: Qt ends a child that is still running when its QProcess is
// destroyed, unless the process's state says it no longer runs.
class ChildProcess final : public QProcess {
public:
    void letGo() { setProcessState(QProcess::NotRunning); }
};

class RunningChild final : public KeptProcess {
public:
    RunningChild(const QString& path, const QStringList& arguments, StartOptions options)
        : m_child(std::make_unique<ChildProcess>()), m_output(options.outputCap) {
        m_child->setProgram(path);
        m_child->setArguments(arguments);
        m_child->setProcessChannelMode(QProcess::SeparateChannels);
        if (options.outputCap <= 0)
            m_child->setStandardOutputFile(QProcess::nullDevice());
        if (!options.readErrorOutput)
            m_child->setStandardErrorFile(QProcess::nullDevice());
        ChildProcess* child = m_child.get();
        QObject::connect(child, &QProcess::readyReadStandardOutput, this,
                         [this, child] { m_output.append(child->readAllStandardOutput()); });
        QObject::connect(child, &QProcess::readyReadStandardError, this, [this, child] {
            const QByteArray chunk = child->readAllStandardError();
            if (!chunk.isEmpty())
                deliverErrorOutput(chunk);
        });
        QObject::connect(child, &QProcess::finished, this,
                         [this, child](int code, QProcess::ExitStatus status) {
                             const QByteArray rest = child->readAllStandardError();
                             if (!rest.isEmpty())
                                 deliverErrorOutput(rest);
                             deliverFinished(status == QProcess::CrashExit ? -1 : code);
                         });
    }

    ~RunningChild() override {
        if (m_child)
            QObject::disconnect(m_child.get(), nullptr, this, nullptr);
        // The QProcess ends a child that still runs.
    }

    ChildProcess& child() { return *m_child; }

    qint64 processId() const override { return m_pid; }
    bool isRunning() const override { return m_child && m_child->state() != QProcess::NotRunning; }
    QByteArray standardOutput() const override { return m_output.bytes(); }

    void kill() override {
        if (m_child)
            m_child->kill();
    }

    void release() override {
        if (!m_child)
            return;
        QObject::disconnect(m_child.get(), nullptr, this, nullptr);
        dropUndelivered();
        m_child->letGo();
        // Later: this may be called from one of the process's own signals.
        m_child.release()->deleteLater();
    }

    void started() { m_pid = m_child->processId(); }

private:
    std::unique_ptr<ChildProcess> m_child;
    Tail m_output;
    qint64 m_pid = 0;
};

} // namespace

KeptProcess::~KeptProcess() = default;

void KeptProcess::deliverErrorOutput(const QByteArray& chunk) {
    m_undelivered.append(chunk);
    scheduleDelivery();
}

void KeptProcess::deliverFinished(int exitCode) {
    m_exitCode = exitCode;
    scheduleDelivery();
}

void KeptProcess::dropUndelivered() {
    m_undelivered.clear();
    m_exitCode.reset();
}

void KeptProcess::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&KeptProcess::errorOutput) ||
        signal == QMetaMethod::fromSignal(&KeptProcess::finished))
        scheduleDelivery();
}

void KeptProcess::scheduleDelivery() {
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(
        this, [this] { deliver(); }, Qt::QueuedConnection);
}

void KeptProcess::deliver() {
    m_scheduled = false;
    if (!isSignalConnected(QMetaMethod::fromSignal(&KeptProcess::errorOutput)) &&
        !isSignalConnected(QMetaMethod::fromSignal(&KeptProcess::finished)))
        return;
    // A receiver may destroy this object.
    const QPointer<KeptProcess> self(this);
    while (self && !m_undelivered.isEmpty())
        emit errorOutput(m_undelivered.takeFirst());
    if (self && m_exitCode) {
        const int code = *std::exchange(m_exitCode, std::nullopt);
        emit finished(code);
    }
}

QString decodeProcessOutput(const QByteArray& bytes, const QByteArray& encoding) {
    QStringDecoder decoder =
        encoding.isEmpty() ? QStringDecoder(QStringConverter::System) : QStringDecoder(encoding.constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringConverter::System);
    return decoder.decode(bytes);
}

SystemProcessRunner::SystemProcessRunner(const os::SystemFolder& systemFolder)
    : m_systemFolder(systemFolder) {}

QString SystemProcessRunner::resolve(const QString& program) const {
    if (QDir::isAbsolutePath(program)) {
        if (!QFileInfo(program).isFile())
            throw failure(program, QString::fromLatin1("does not exist"));
        return program;
    }
    if (program.isEmpty() || program.contains(u'/') || program.contains(u'\\') || program.contains(u':') ||
        program.startsWith(u'.') || program.startsWith(u'-'))
        throw failure(program, QString::fromLatin1("is neither a full path nor a system command name"));
    const QString path = QString::fromStdWString(m_systemFolder.programPath(program.toStdWString()));
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw failure(program, QString::fromLatin1("is not available on this system"));
    return path;
}

QCoro::Task<ProcessResult> SystemProcessRunner::runProcess(QString program, QStringList arguments,
                                                           RunOptions options) {
    const QString path = resolve(program);
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Read as it arrives, so that a talkative command costs no more memory than its caps.
    Tail output(options.outputCap);
    Tail error(options.errorCap);
    QObject::connect(&process, &QProcess::readyReadStandardOutput,
                     [&] { output.append(process.readAllStandardOutput()); });
    QObject::connect(&process, &QProcess::readyReadStandardError,
                     [&] { error.append(process.readAllStandardError()); });

    auto coro = qCoro(process);
    if (!co_await coro.start(QIODevice::ReadOnly))
        throw failure(program, QString::fromLatin1("could not start: ") + process.errorString());
    if (!co_await coro.waitForFinished(options.timeout)) {
        process.kill();
        // Reaped without blocking the event loop.
        co_await coro.waitForFinished(std::chrono::seconds(5));
        throw failure(
            program,
            QString::fromLatin1("did not finish within %1 ms and was ended").arg(options.timeout.count()));
    }
    output.append(process.readAllStandardOutput());
    error.append(process.readAllStandardError());
    if (process.exitStatus() == QProcess::CrashExit)
        throw failure(program, QString::fromLatin1("ended abnormally"));
    ProcessResult result;
    result.exitCode = process.exitCode();
    result.standardOutput = output.bytes();
    result.standardError = error.bytes();
    result.outputTruncated = output.truncated();
    result.errorTruncated = error.truncated();
    co_return result;
}

QCoro::Task<std::unique_ptr<KeptProcess>>
SystemProcessRunner::startProcess(QString program, QStringList arguments, StartOptions options) {
    const QString path = resolve(program);
    auto kept = std::make_unique<RunningChild>(path, arguments, options);
    auto coro = qCoro(kept->child());
    if (!co_await coro.start(QIODevice::ReadOnly))
        throw failure(program, QString::fromLatin1("could not start: ") + kept->child().errorString());
    kept->started();
    co_return std::move(kept);
}

} // namespace orvo
