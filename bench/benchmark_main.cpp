#include "benchmark_main.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace orvo::bench {

int runWithCoreApplication(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace orvo::bench
