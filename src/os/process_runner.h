#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

namespace orvo {

namespace os {
class SystemFolder;
}

// A command that could not be run (missing, not available here, not started, timed out, crashed).
class ProcessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How long a command may take and how much of its output is kept.
struct RunOptions {
    // Past this the command is killed and counts as failed: a hung system command must not stall
    // the step that waits for it.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    // Each output stream keeps its last this many bytes.
    qsizetype outputCap = 4 * 1024 * 1024;
    qsizetype errorCap = 1024 * 1024;
};

struct ProcessResult {
    int exitCode = 0;
    QByteArray standardOutput;
    QByteArray standardError;
    bool outputTruncated = false; // more than the cap arrived; the first bytes were dropped
    bool errorTruncated = false;
};

// How a kept process's outputs are read.
struct StartOptions {
    // Deliver the error output as it arrives (KeptProcess::errorOutput); otherwise it is discarded.
    bool readErrorOutput = true;
    // The last this many bytes of standard output are kept; 0 discards it. A process that is to be
    // released should discard both: its pipes to this process close with the release.
    qsizetype outputCap = 0;
};

// A child process that runs on while its owner waits for other things. Destroying it ends the
// process unless it was released.
class KeptProcess : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~KeptProcess() override;

    virtual qint64 processId() const = 0;
    virtual bool isRunning() const = 0;
    // The last bytes of standard output, as far as StartOptions::outputCap kept them.
    virtual QByteArray standardOutput() const = 0;
    // Ends the process at once; `finished` follows.
    virtual void kill() = 0;
    // Lets the process go on without this object: it is neither ended nor waited for, and no
    // signal follows.
    virtual void release() = 0;

signals:
    // A piece of the error output, in the order it was written.
    void errorOutput(const QByteArray& chunk);
    // The exit code, or -1 when the process was killed or crashed; after the last piece.
    void finished(int exitCode);

protected:
    // For implementations: the pieces and the end are delivered from the event loop, and none
    // before a receiver of either signal is connected. What arrives earlier (a fast process may
    // write and end while its start is still being reported) waits for it.
    void deliverErrorOutput(const QByteArray& chunk);
    void deliverFinished(int exitCode);
    // Drops what waits for delivery (a release).
    void dropUndelivered();
    void connectNotify(const QMetaMethod& signal) override;

private:
    void scheduleDelivery();
    void deliver();

    QList<QByteArray> m_undelivered;
    std::optional<int> m_exitCode;
    bool m_scheduled = false;
};

// Runs programs with an argument list, never through a shell. `program` is either a full path
// (the client's own programs in its install folder) or the bare name of a system program, which is
// looked up in the system folder only.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;

    // Runs the program to completion and gives its exit code and the kept output. Raises
    // ProcessError when it cannot be run, does not finish within the time-out or crashes.
    QCoro::Task<ProcessResult> run(QString program, QStringList arguments, RunOptions options = {}) {
        return runProcess(std::move(program), std::move(arguments), options);
    }
    // Starts the program and hands it over once it runs. Raises ProcessError when it cannot start.
    QCoro::Task<std::unique_ptr<KeptProcess>> start(QString program, QStringList arguments,
                                                    StartOptions options = {}) {
        return startProcess(std::move(program), std::move(arguments), options);
    }

    // The encoding the commands write their output in; empty means the system's default
    // (on Windows the ANSI code page, GBK on Chinese systems).
    virtual QByteArray outputEncoding() const { return {}; }

protected:
    virtual QCoro::Task<ProcessResult> runProcess(QString program, QStringList arguments,
                                                  RunOptions options) = 0;
    virtual QCoro::Task<std::unique_ptr<KeptProcess>> startProcess(QString program, QStringList arguments,
                                                                   StartOptions options) = 0;
};

// Decodes command output in `encoding` (empty: the system's default); undecodable bytes
// become replacement characters.
QString decodeProcessOutput(const QByteArray& bytes, const QByteArray& encoding);

// The runner of the client's child processes, over QProcess. Bare names are found through the OS
// layer's system folder only, so no program of the same name elsewhere on the search path or in the
// working folder is started; where there is no system folder (Linux) they are not available.
class SystemProcessRunner final : public ProcessRunner {
public:
    explicit SystemProcessRunner(const os::SystemFolder& systemFolder);

protected:
    QCoro::Task<ProcessResult> runProcess(QString program, QStringList arguments,
                                          RunOptions options) override;
    QCoro::Task<std::unique_ptr<KeptProcess>> startProcess(QString program, QStringList arguments,
                                                           StartOptions options) override;

private:
    // The path to start, or ProcessError.
    QString resolve(const QString& program) const;

    const os::SystemFolder& m_systemFolder;
};

} // namespace orvo
