#include "frame_figures.h"

#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <numeric>
#include <unistd.h>

namespace orvo::bench {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

void reportFrames(benchmark::State& state, std::vector<double> frameMs) {
    std::sort(frameMs.begin(), frameMs.end());
    const auto frames = double(frameMs.size());
    state.counters["frames"] = frames;
    state.counters["worstFrameMs"] = frameMs.empty() ? 0 : frameMs.back();
    state.counters["p99FrameMs"] = frameMs.empty() ? 0 : frameMs[size_t(0.99 * (frames - 1))];
    state.counters["meanFrameMs"] =
        frameMs.empty() ? 0 : std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / frames;
}

} // namespace orvo::bench
