#include "support/manual_clock.h"

#include "foundation/async.h"

namespace orvo::test {

ManualClock::ManualClock(QDateTime start) : m_now(std::move(start)) {}

QCoro::Task<> ManualClock::sleep(std::chrono::milliseconds duration) {
    m_sleeps.push_back(duration);
    m_now = m_now.addMSecs(duration.count());
    co_await sleepFor(std::chrono::milliseconds(0));
}

} // namespace orvo::test
