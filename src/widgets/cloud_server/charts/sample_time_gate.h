#pragma once

#include <chrono>
#include <optional>

namespace orvo {

class MonotonicClock;

// At most one accepted sample per 500 ms: a sample that comes sooner after the last accepted one,
// or at a time before it, is dropped (not kept for later).
class SampleTimeGate {
public:
    static constexpr std::chrono::milliseconds kMinimumGap{500};

    explicit SampleTimeGate(const MonotonicClock& clock) : m_clock(clock) {}

    // Whether a sample taken now may pass.
    bool isOpen() const;
    // Records now as the time of the last accepted sample.
    void accept();
    bool hasAccepted() const { return m_last.has_value(); }

private:
    const MonotonicClock& m_clock;
    std::optional<std::chrono::milliseconds> m_last;
};

} // namespace orvo
