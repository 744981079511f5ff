#include "frame_figures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <malloc.h>
#include <numeric>
#include <unistd.h>

namespace orvo::bench {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

qint64 residentBytes() {
    malloc_trim(0);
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

void timeScrollPass(benchmark::State& state, QScrollBar* bar, QWidget* viewport, int step) {
    std::vector<double> frameMs;
    double worstCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bar->setValue(0);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
        for (int y = 0; y <= bar->maximum(); y += step) {
            QElapsedTimer timer;
            timer.start();
            const double cpu = threadCpuMs();
            bar->setValue(y);
            viewport->repaint();
            frameMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            worstCpu = std::max(worstCpu, threadCpuMs() - cpu);
            state.PauseTiming();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            state.ResumeTiming();
        }
    }
    state.counters["worstFrameCpuMs"] = worstCpu;
    reportFrames(state, std::move(frameMs));
}

void timePushBurst(benchmark::State& state, int pushes, int perSecond, const std::function<void(int)>& push,
                   const std::function<void()>& paint) {
    constexpr qint64 kFrameNs = 16'700'000;
    std::vector<double> frameMs;
    double worstCpu = 0;
    QElapsedTimer clock;
    clock.start();
    int sent = 0;
    while (sent < pushes) {
        QElapsedTimer work;
        work.start();
        const double cpu = threadCpuMs();
        const int due = std::min(pushes, int(clock.nsecsElapsed() * perSecond / 1'000'000'000) + 1);
        for (; sent < due; ++sent)
            push(sent);
        QCoreApplication::processEvents(); // the end of the turn: the frame's pushes are applied once
        paint();
        frameMs.push_back(double(work.nsecsElapsed()) / 1e6);
        worstCpu = std::max(worstCpu, threadCpuMs() - cpu);
        while (work.nsecsElapsed() < kFrameNs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    state.counters["pushes"] = pushes;
    state.counters["worstFrameCpuMs"] = worstCpu;
    reportFrames(state, std::move(frameMs));
}

} // namespace orvo::bench
