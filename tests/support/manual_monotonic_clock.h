#pragma once

#include "foundation/monotonic_clock.h"

namespace orvo::test {

// A monotonic time that tests set and move by hand (it may even be set back, to test the gates).
class ManualMonotonicClock final : public MonotonicClock {
public:
    std::chrono::milliseconds elapsed() const override { return m_now; }
    void advance(std::chrono::milliseconds by) { m_now += by; }
    void set(std::chrono::milliseconds to) { m_now = to; }

private:
    std::chrono::milliseconds m_now{100000};
};

} // namespace orvo::test
