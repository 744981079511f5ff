#pragma once

#include <QElapsedTimer>
#include <chrono>

namespace orvo {

// A time that only moves forward, for gates that compare two moments (the wall clock can be set
// back). Injectable, so tests step it by hand.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    // Time since an arbitrary fixed start.
    virtual std::chrono::milliseconds elapsed() const = 0;
};

// The system's steady clock.
class SteadyClock final : public MonotonicClock {
public:
    SteadyClock() { m_timer.start(); }
    std::chrono::milliseconds elapsed() const override {
        return std::chrono::milliseconds(m_timer.elapsed());
    }

private:
    QElapsedTimer m_timer;
};

} // namespace orvo
