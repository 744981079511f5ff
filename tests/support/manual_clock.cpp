#include "support/manual_clock.h"

#include "foundation/async.h"

#include <algorithm>

namespace orvo::test {

// Suspends a held sleep until `advance` reaches its end.
struct ManualClock::HoldUntil {
    ManualClock* clock;
    QDateTime end;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) { clock->m_held.push_back({end, waiter}); }
    void await_resume() const noexcept {}
};

ManualClock::ManualClock(QDateTime start) : m_now(std::move(start)) {}

QCoro::Task<> ManualClock::sleep(std::chrono::milliseconds duration) {
    m_sleeps.push_back(duration);
    if (m_hold) {
        co_await HoldUntil{this, m_now.addMSecs(duration.count())};
        co_return;
    }
    m_now = m_now.addMSecs(duration.count());
    co_await sleepFor(std::chrono::milliseconds(0));
}

void ManualClock::advance(std::chrono::milliseconds by) {
    const QDateTime target = m_now.addMSecs(by.count());
    for (;;) {
        // The earliest end first; among equal ends, the sleep that started first.
        auto next = std::min_element(m_held.begin(), m_held.end(),
                                     [](const Held& a, const Held& b) { return a.end < b.end; });
        if (next == m_held.end() || next->end > target)
            break;
        const Held due = *next;
        m_held.erase(next);
        m_now = std::max(m_now, due.end);
        due.waiter.resume();
    }
    m_now = target;
}

} // namespace orvo::test
