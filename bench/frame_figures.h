#pragma once

#include <QtGlobal>
#include <vector>

class QScrollBar;
class QWidget;

namespace benchmark {
class State;
}

namespace orvo::bench {

// The calling thread's CPU time: a frame's own work, whatever else the machine runs meanwhile.
double threadCpuMs();
// The process's resident memory now, after the freed heap has gone back to the system: what is
// alive, not what the allocator keeps for reuse (the in-process backend's answers, for one).
qint64 residentBytes();

// Frame times of a pass as counters: `frames`, `worstFrameMs`, `p99FrameMs` (a loaded machine
// lets a few frames wait for the processor; the 99th percentile tells those from a slow painter)
// and `meanFrameMs`.
void reportFrames(benchmark::State& state, std::vector<double> frameMs);

// Each iteration one pass of `bar` from the top to the end, a frame every `step` px: the scroll
// step and the repaint of `viewport` timed, the event loop between frames untimed (pictures
// arriving, as between real frames). Reports the frames and the worst frame's GUI-thread CPU
// time (`worstFrameCpuMs`).
void timeScrollPass(benchmark::State& state, QScrollBar* bar, QWidget* viewport, int step);

} // namespace orvo::bench
