#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace orvo::test {

// Runs a coroutine to completion on a local event loop; throws when it takes longer than `timeout`
// and rethrows whatever the task threw.
template <typename T>
T runTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    QEventLoop loop;
    bool done = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> result{};
    auto wrapper = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(task);
            else
                result = co_await std::move(task);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = wrapper();
    if (!done) {
        QTimer::singleShot(timeout, &loop, [&loop] { loop.exit(1); });
        loop.exec();
    }
    if (!done)
        throw std::runtime_error("runTask: timed out");
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

// Spins the event loop until `predicate` holds or the timeout passes; returns whether it holds.
//
// Only for a final state: one that, once reached, stays until the test itself acts (a reply
// arrived, a file exists, a dialog opened, a count reached its end). Never for a transient state
// (a countdown running, a spinner shown, a blink phase, a request still in flight): the predicate is
// polled every few milliseconds, and on a fast machine a whole countdown on the manual clock runs
// between two polls, while on a loaded one a poll may land inside it, so the test passes or fails
// by the machine's speed. Assert a transient state from a recorded sequence instead
// (`StateRecorder`, a `QSignalSpy`), act inside it with `ActWhen`, or make it stay put: step the
// clock by hand (`ManualClock::holdSleeps`) or hold the answer back (`FakeAnswer::heldBack`).
// Likewise never wait a fixed time for something to have happened; wait for what shows it did
// (`allAnswersHandled` once a late answer has been used or dropped).
template <typename Pred>
bool waitUntil(Pred predicate, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (predicate())
            loop.quit();
    });
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    if (predicate())
        return true;
    poll.start();
    loop.exec();
    return predicate();
}

} // namespace orvo::test
