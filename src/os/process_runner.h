#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <chrono>
#include <stdexcept>

namespace orvo {

// A system command that could not be run (missing, not available here, timed out, crashed).
class ProcessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ProcessResult {
    int exitCode = 0;
    QByteArray standardOutput;
    QByteArray standardError;
};

// Runs a system command to completion with an argument list (never through a shell) and gives its
// exit code and raw output. Raises ProcessError when the command cannot be run at all.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    virtual QCoro::Task<ProcessResult> run(QString program, QStringList arguments) = 0;
    // The encoding the commands write their output in; empty means the system's default
    // (on Windows the ANSI code page, GBK on Chinese systems).
    virtual QByteArray outputEncoding() const { return {}; }
};

// Decodes command output in `encoding` (empty: the system's default); undecodable bytes
// become replacement characters.
QString decodeProcessOutput(const QByteArray& bytes, const QByteArray& encoding);

// Runs the system's own commands (ping, netstat, …), found by bare name in the system folder
// only, so no program of the same name elsewhere on the search path is started. On Windows the
// folder is %SystemRoot%\System32; elsewhere there is none: these commands take Windows
// switches, and the runner reports them as not available rather than guessing others.
class SystemProcessRunner final : public ProcessRunner {
public:
    explicit SystemProcessRunner(QString systemFolder = defaultSystemFolder(),
                                 std::chrono::milliseconds timeout = std::chrono::seconds(30));

    QCoro::Task<ProcessResult> run(QString program, QStringList arguments) override;

    static QString defaultSystemFolder();

private:
    QString m_folder;
    std::chrono::milliseconds m_timeout;
};

} // namespace orvo
