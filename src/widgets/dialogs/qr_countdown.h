#pragma once

namespace orvo {

// The seconds a payment code stays on screen, advanced one tick at a time: it shows N, N−1, …,
// 0, and the tick after 0 asks for a new code and starts again from the reset value. A period of
// 0 or less would order a new code every second, one nobody can scan in time: it counts as 60.
class QrCountdown {
public:
    static constexpr int kDefaultPeriod = 60;
    // `seconds` when above 0, else the default period.
    static int periodOf(int seconds) { return seconds > 0 ? seconds : kDefaultPeriod; }

    // Shows `startSeconds` next; after a refresh it goes on from `resetSeconds`.
    void start(int startSeconds, int resetSeconds);
    // Goes back to the start of the last `start`.
    void reset() { m_seconds = m_start; }
    // One second passed. True when this tick asks for a new code (the count was at 0); the count
    // then starts again from the reset value.
    bool tick();

    int seconds() const { return m_seconds; }

private:
    int m_start = kDefaultPeriod;
    int m_reset = kDefaultPeriod;
    int m_seconds = kDefaultPeriod;
};

} // namespace orvo
