#pragma once

#include "os/process_runner.h"

#include <QMap>
#include <QPointer>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvo::test {

// A kept process that the test drives: it writes error output and ends when told to.
class FakeKeptProcess final : public KeptProcess {
    Q_OBJECT
public:
    qint64 pid = 4242;
    QByteArray output;
    bool killed = false;
    bool released = false;

    qint64 processId() const override { return pid; }
    bool isRunning() const override { return m_running && !released; }
    QByteArray standardOutput() const override { return output; }
    void kill() override;
    void release() override { released = true; }

    void writeError(const QByteArray& chunk) { emit errorOutput(chunk); }
    // As a real process writes: delivered from the event loop, once its reader is connected.
    void writeErrorLater(const QByteArray& chunk) { deliverErrorOutput(chunk); }
    // Ends it with `exitCode` (-1: killed or crashed); nothing when it has ended already.
    void end(int exitCode);

private:
    bool m_running = true;
};

// A run that neither finished nor timed out yet: the test settles it.
class PendingRun final : public QObject {
    Q_OBJECT
public:
    void finish(ProcessResult result);
    // As the real runner after the time-out: the command is ended and counts as failed.
    void timeOut();

    bool settled() const { return m_settled; }
    const std::optional<ProcessResult>& result() const { return m_result; }

signals:
    void done();

private:
    bool m_settled = false;
    std::optional<ProcessResult> m_result;
};

// The one scripted runner of the tests. Answers are scripted per program (the exact text the caller
// passes); a program's answers are used in order, and once they are used up the last one repeats.
// Every call is recorded. A program without answers fails loudly. A start of a program scripted to
// exit hands over a process that has ended already.
class FakeProcessRunner final : public ProcessRunner {
public:
    struct Answer {
        enum class Kind { Exit, CannotRun, Hang, Start };
        Kind kind = Kind::Exit;
        ProcessResult result;
        std::string error;
        qint64 pid = 4242;

        static Answer exited(int code, QByteArray output = {}, QByteArray error = {});
        // The runner's ProcessError: missing, not available, not started.
        static Answer cannotRun(std::string error);
        // A run that waits until the test settles it (Call::pending).
        static Answer hang();
        // A start that hands over a FakeKeptProcess (Call::process).
        static Answer started(qint64 pid = 4242);

        // For a start: runs with the kept process before it is handed over.
        std::function<void(FakeKeptProcess&)> onStart;
    };

    struct Call {
        bool started = false; // start rather than run
        QString program;
        QStringList arguments;
        RunOptions runOptions;
        StartOptions startOptions;
        QPointer<FakeKeptProcess> process;
        QPointer<PendingRun> pending;
    };

    // As a Chinese Windows writes its output.
    QByteArray encoding = "GBK";
    std::vector<Call> calls;

    ~FakeProcessRunner() override;

    void answer(const QString& program, Answer answer);
    // Answers every call of `program` by its arguments, ahead of the answers queued above.
    using Responder = std::function<Answer(const QStringList& arguments)>;
    void respond(const QString& program, Responder responder);
    void answer(const QString& program, const ProcessResult& result) {
        answer(program, Answer::exited(result.exitCode, result.standardOutput, result.standardError));
    }

    QByteArray outputEncoding() const override { return encoding; }

protected:
    QCoro::Task<ProcessResult> runProcess(QString program, QStringList arguments,
                                          RunOptions options) override;
    QCoro::Task<std::unique_ptr<KeptProcess>> startProcess(QString program, QStringList arguments,
                                                           StartOptions options) override;

private:
    Answer next(const QString& program, const QStringList& arguments);

    QMap<QString, std::deque<Answer>> m_answers;
    QMap<QString, Answer> m_last;
    QMap<QString, Responder> m_responders;
    std::vector<std::unique_ptr<PendingRun>> m_pending;
};

} // namespace orvo::test
