#pragma once

#include <QtGlobal>
#include <functional>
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

// A burst of `pushes` at `perSecond` while frames go by at 60 a second: each frame hands over
// the pushes due since the last one (`push(n)`, n from 0, as the socket hands each over), lets
// the event-loop turn end, and paints (`paint`); the rest of the frame runs the event loop
// untimed. Reports the frames as reportFrames does, and the worst frame's GUI-thread CPU time
// (`worstFrameCpuMs`), which other load on the machine does not lengthen.
void timePushBurst(benchmark::State& state, int pushes, int perSecond, const std::function<void(int)>& push,
                   const std::function<void()>& paint);

} // namespace orvo::bench
