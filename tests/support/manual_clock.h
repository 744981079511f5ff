#pragma once

#include "foundation/clock.h"

#include <coroutine>
#include <vector>

namespace orvo::test {

// A clock that tests move by hand. `sleep` returns on the next event-loop turn, advances the
// clock by the requested time and records it, so retries run at once and their pauses can be asserted.
//
// After `holdSleeps()` a sleep instead waits until the test moves the clock past its end with
// `advance`: the test decides when each step of a countdown runs, so a state between two steps
// (a countdown showing "59s") stays put until the test moves on and can be asserted directly.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 15), QTime(12, 0)));

    QDateTime now() const override { return m_now; }
    QCoro::Task<> sleep(std::chrono::milliseconds duration) override;

    void holdSleeps() { m_hold = true; }
    // Moves the clock on. Held sleeps whose end it reaches resume before it returns, one by one in
    // the order of their ends, each seeing the clock at its own end; a sleep that a resumed step
    // starts resumes too when its end is reached.
    void advance(std::chrono::milliseconds by);
    void set(const QDateTime& now) { m_now = now; }
    const std::vector<std::chrono::milliseconds>& sleeps() const { return m_sleeps; }
    // Held sleeps not yet ended.
    int pendingSleeps() const { return int(m_held.size()); }

private:
    struct Held {
        QDateTime end;
        std::coroutine_handle<> waiter;
    };
    struct HoldUntil;

    QDateTime m_now;
    std::vector<std::chrono::milliseconds> m_sleeps;
    bool m_hold = false;
    std::vector<Held> m_held;
};

} // namespace orvo::test
