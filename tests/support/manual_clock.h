#pragma once

#include "foundation/clock.h"

#include <vector>

namespace orvo::test {

// A clock that tests move by hand. `sleep` returns on the next event-loop turn, advances the
// clock by the requested time and records it, so retries run at once and their pauses can be asserted.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 15), QTime(12, 0)));

    QDateTime now() const override { return m_now; }
    QCoro::Task<> sleep(std::chrono::milliseconds duration) override;

    void advance(std::chrono::milliseconds by) { m_now = m_now.addMSecs(by.count()); }
    void set(const QDateTime& now) { m_now = now; }
    const std::vector<std::chrono::milliseconds>& sleeps() const { return m_sleeps; }

private:
    QDateTime m_now;
    std::vector<std::chrono::milliseconds> m_sleeps;
};

} // namespace orvo::test
