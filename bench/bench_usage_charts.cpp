// The dashboard's resource charts over a day: 86,400 samples (one a second on an injected
// monotonic time) through the CPU, memory and network samplers and their charts' series, each
// accepted sample replacing the series' points in one call. Reports the mean cost of one second's
// samples for all three charts beside the samplers alone (the baseline, same run), and the
// resident memory after the first hour beside after the last (goal: within 10 %, no growth).
#include "benchmark_main.h"
#include "foundation/monotonic_clock.h"
#include "frame_figures.h"
#include "widgets/cloud_server/charts/cpu_usage_sampler.h"
#include "widgets/cloud_server/charts/memory_usage_sampler.h"
#include "widgets/cloud_server/charts/network_usage_sampler.h"
#include "widgets/cloud_server/charts/usage_chart_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace orvo;
using namespace std::chrono_literals;

namespace {

constexpr int kSamples = 86400;
constexpr int kHour = 3600;
constexpr qint64 kMiB = 1048576;

class SteppedClock final : public MonotonicClock {
public:
    std::chrono::milliseconds elapsed() const override { return now; }
    std::chrono::milliseconds now{0};
};

// A day of readings that move enough to pass every change gate, with network bursts that switch
// the unit between KB/s and MB/s.
struct Reading {
    double cpu;
    qint64 memory;
    qint64 upload;
    qint64 download;
};

Reading readingAt(int second) {
    const double wave = std::sin(second / 30.0);
    const bool burst = (second / 60) % 10 == 0;
    return {150 + 100 * wave + (second % 7), (2048 + qint64(800 * wave)) * kMiB + (second % 5) * 2 * kMiB,
            (burst ? 4 * kMiB : 80 * 1024) + (second % 11) * 4096,
            (burst ? 2 * kMiB : 20 * 1024) + (second % 13) * 2048};
}

struct Fixture {};
Fixture* g_fixture = nullptr;

struct Charts {
    UsageChartView cpu{{{Qt::blue, Qt::cyan, Qt::blue, Qt::cyan}}, 32, {}};
    UsageChartView memory{{{Qt::magenta, Qt::darkMagenta, Qt::magenta, Qt::darkMagenta}}, 32, {}};
    UsageChartView network{
        {{Qt::green, Qt::green, Qt::green, Qt::green}, {Qt::yellow, Qt::yellow, Qt::yellow, Qt::yellow}},
        55,
        {}};
    Charts() {
        for (UsageChartView* v : {&cpu, &memory, &network})
            v->resize(900, UsageChartView::kHeight), v->show();
        cpu.setRange(100, 20, QStringLiteral("%.0f%"));
        memory.setRange(100, 20, QStringLiteral("%.0f%"));
    }
};

// Runs the day; `charts` null measures the samplers alone. Answers the mean µs per second of
// samples and fills the memory figures.
double runDay(Charts* charts, qint64& afterFirstHour, qint64& afterLastHour) {
    SteppedClock clock;
    CpuUsageSampler cpu(clock);
    MemoryUsageSampler memory(clock);
    NetworkUsageSampler network(clock);
    qint64 nanos = 0;
    QElapsedTimer timer;
    for (int second = 0; second < kSamples; ++second) {
        clock.now += 1s;
        const Reading r = readingAt(second);
        timer.start();
        if (cpu.offer(r.cpu, 400) && charts)
            charts->cpu.setSamples({cpu.window().points()});
        if (memory.offer(r.memory, 8192) && charts)
            charts->memory.setSamples({memory.window().points()});
        if (network.offer(r.upload, r.download) && charts) {
            const double top = network.maxValue();
            charts->network.setRange(top, top / 5, QStringLiteral("%.1f ") + network.unit().text);
            charts->network.setSamples({network.uploadPoints(), network.downloadPoints()});
        }
        nanos += timer.nsecsElapsed();
        // The event loop between samples, as between the store's notices (animations step here).
        if (second % 50 == 0)
            QCoreApplication::processEvents();
        if (second + 1 == kHour)
            afterFirstHour = bench::residentBytes();
    }
    afterLastHour = bench::residentBytes();
    return double(nanos) / 1000.0 / kSamples;
}

void BM_ChartAppend(benchmark::State& state) {
    for (auto _ : state) {
        qint64 bareFirst = 0, bareLast = 0, first = 0, last = 0;
        const double bareUs = runDay(nullptr, bareFirst, bareLast);
        Charts charts;
        const double chartsUs = runDay(&charts, first, last);
        state.SetIterationTime(chartsUs * kSamples / 1e6);
        state.counters["samplers_us_per_second"] = bareUs;
        state.counters["charts_us_per_second"] = chartsUs;
        state.counters["after_first_hour_MB"] = double(first) / 1048576.0;
        state.counters["after_last_hour_MB"] = double(last) / 1048576.0;
        state.counters["growth_percent"] = 100.0 * double(last - first) / double(first);
    }
}

} // namespace

BENCHMARK(BM_ChartAppend)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return orvo::bench::runWithFixture<QApplication>(argc, argv, g_fixture);
}
