#include "support/fake_process_runner.h"

#include <QCoro/QCoroSignal>

namespace orvo::test {

void FakeKeptProcess::kill() {
    killed = true;
    end(-1);
}

void FakeKeptProcess::end(int exitCode) {
    if (!m_running)
        return;
    m_running = false;
    if (!released)
        emit finished(exitCode);
}

void PendingRun::finish(ProcessResult result) {
    if (m_settled)
        return;
    m_settled = true;
    m_result = std::move(result);
    emit done();
}

void PendingRun::timeOut() {
    if (m_settled)
        return;
    m_settled = true;
    emit done();
}

FakeProcessRunner::Answer FakeProcessRunner::Answer::exited(int code, QByteArray output, QByteArray error) {
    Answer a;
    a.result = ProcessResult{code, std::move(output), std::move(error)};
    return a;
}

FakeProcessRunner::Answer FakeProcessRunner::Answer::cannotRun(std::string error) {
    Answer a;
    a.kind = Kind::CannotRun;
    a.error = std::move(error);
    return a;
}

FakeProcessRunner::Answer FakeProcessRunner::Answer::hang() {
    Answer a;
    a.kind = Kind::Hang;
    return a;
}

FakeProcessRunner::Answer FakeProcessRunner::Answer::started(qint64 pid) {
    Answer a;
    a.kind = Kind::Start;
    a.pid = pid;
    return a;
}

FakeProcessRunner::~FakeProcessRunner() = default;

void FakeProcessRunner::answer(const QString& program, Answer answer) {
    m_answers[program].push_back(std::move(answer));
}

void FakeProcessRunner::respond(const QString& program, Responder responder) {
    m_responders.insert(program, std::move(responder));
}

FakeProcessRunner::Answer FakeProcessRunner::next(const QString& program, const QStringList& arguments) {
    if (const auto responder = m_responders.constFind(program); responder != m_responders.cend())
        return (*responder)(arguments);
    std::deque<Answer>& queue = m_answers[program];
    if (!queue.empty()) {
        m_last.insert(program, queue.front());
        queue.pop_front();
    }
    const auto last = m_last.constFind(program);
    if (last == m_last.cend())
        throw ProcessError("no canned answer for \"" + program.toStdString() + "\"");
    return *last;
}

QCoro::Task<ProcessResult> FakeProcessRunner::runProcess(QString program, QStringList arguments,
                                                         RunOptions options) {
    Call call;
    call.program = program;
    call.arguments = arguments;
    call.runOptions = options;
    calls.push_back(call);
    const Answer answer = next(program, arguments);
    switch (answer.kind) {
    case Answer::Kind::CannotRun:
        throw ProcessError(answer.error);
    case Answer::Kind::Start:
        throw ProcessError("\"" + program.toStdString() + "\" is scripted as a kept process");
    case Answer::Kind::Exit:
        co_return answer.result;
    case Answer::Kind::Hang:
        break;
    }
    m_pending.push_back(std::make_unique<PendingRun>());
    QPointer<PendingRun> pending = m_pending.back().get();
    calls.back().pending = pending;
    co_await qCoro(pending.data(), &PendingRun::done);
    if (!pending || !pending->result())
        throw ProcessError("\"" + program.toStdString() + "\" did not finish within " +
                           std::to_string(options.timeout.count()) + " ms and was ended");
    co_return *pending->result();
}

QCoro::Task<std::unique_ptr<KeptProcess>>
FakeProcessRunner::startProcess(QString program, QStringList arguments, StartOptions options) {
    Call call;
    call.started = true;
    call.program = program;
    call.arguments = arguments;
    call.startOptions = options;
    calls.push_back(call);
    const Answer answer = next(program, arguments);
    if (answer.kind == Answer::Kind::CannotRun)
        throw ProcessError(answer.error);
    if (answer.kind == Answer::Kind::Hang)
        throw ProcessError("\"" + program.toStdString() + "\" is scripted as a run that hangs");
    auto process = std::make_unique<FakeKeptProcess>();
    process->pid = answer.pid;
    calls.back().process = process.get();
    // A program scripted to exit is started and has ended by the time it is handed over.
    if (answer.kind == Answer::Kind::Exit)
        process->end(answer.result.exitCode);
    if (answer.onStart)
        answer.onStart(*process);
    co_return std::move(process);
}

} // namespace orvo::test
