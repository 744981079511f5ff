#pragma once

#include "foundation/diag.h"
#include "foundation/session.h"

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QTimer>
#include <chrono>
#include <exception>
#include <utility>

namespace orvo {

// Runs a task started from a signal, timer or socket callback: nobody awaits it, so no
// exception may escape into the event loop; a failure becomes one diagnostic line, and a task
// whose request belonged to an ended session ends without one.
template <typename Awaitable> QCoro::Task<> fireAndForget(Awaitable task, QString what) {
    try {
        co_await std::move(task);
    } catch (const SessionEnded&) {
    } catch (const std::exception& e) {
        diag(what + ": " + QString::fromUtf8(e.what()));
    } catch (...) {
        diag(what + ": unknown failure");
    }
}

// Suspends the calling coroutine for the given time on the event loop.
inline QCoro::Task<> sleepFor(std::chrono::milliseconds ms) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

// Text form of any exception caught as std::exception_ptr, for a toast or a diagnostic line.
// A SessionEnded is nothing to report: it is thrown on, so the `catch` that asked (inside a
// coroutine) passes it by to the awaiting caller.
QString exceptionText(std::exception_ptr e);

} // namespace orvo
