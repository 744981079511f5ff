#pragma once

#include <QtGlobal>
#include <vector>

namespace benchmark {
class State;
}

namespace orvo::bench {

// The calling thread's CPU time: a frame's own work, whatever else the machine runs meanwhile.
double threadCpuMs();
// The process's resident memory now.
qint64 residentBytes();

// Frame times of a pass as counters: `frames`, `worstFrameMs`, `p99FrameMs` (a loaded machine
// lets a few frames wait for the processor; the 99th percentile tells those from a slow painter)
// and `meanFrameMs`.
void reportFrames(benchmark::State& state, std::vector<double> frameMs);

} // namespace orvo::bench
