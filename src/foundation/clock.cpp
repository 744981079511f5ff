#include "foundation/clock.h"

#include "foundation/async.h"

namespace orvo {

QCoro::Task<> SystemClock::sleep(std::chrono::milliseconds duration) { co_await sleepFor(duration); }

} // namespace orvo
