#pragma once

#include <chrono>

namespace orvo {

// The captcha's waits. Registered in AppContext by tests that must not wait for real seconds;
// without one the captcha uses these defaults.
struct CaptchaTimings {
    // From releasing the knob to sending the check.
    std::chrono::milliseconds checkDelay{200};
    // One full run of the result line (0 to 1).
    std::chrono::milliseconds resultRun{1500};
    // From the start of the forward run to the start of the run back.
    std::chrono::milliseconds resultHold{1000};
};

} // namespace orvo
