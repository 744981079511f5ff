#include "benchmark_main.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace orvo::bench {

int runSelectedBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

void useOffscreenPlatformUnlessChosen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int runWithCoreApplication(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runSelectedBenchmarks(argc, argv);
}

} // namespace orvo::bench
