#pragma once

#include <chrono>

namespace orvo {

// How long a toast slides and stays; tests shorten them.
struct ToastTimings {
    std::chrono::milliseconds slide{300};    // in, and again out
    std::chrono::milliseconds display{3000}; // from showing to the start of the slide out
};

} // namespace orvo
