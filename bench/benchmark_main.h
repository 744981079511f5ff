#pragma once

namespace orvo::bench {

// Every benchmark that the command line selects, after the application exists.
int runSelectedBenchmarks(int& argc, char** argv);

// The offscreen platform, unless the caller chose one (QT_QPA_PLATFORM).
void useOffscreenPlatformUnlessChosen();

// The whole main() of a benchmark program that needs a Qt event loop but no GUI: a
// QCoreApplication, then every benchmark that the command line selects.
int runWithCoreApplication(int argc, char** argv);

// The whole main() of a benchmark program that paints: an application of type App (offscreen
// unless a platform is chosen), then the program's fixture, made once and reachable through
// `slot` while the selected benchmarks run.
template <class App, class Fixture> int runWithFixture(int argc, char** argv, Fixture*& slot) {
    useOffscreenPlatformUnlessChosen();
    App app(argc, argv);
    Fixture fixture;
    slot = &fixture;
    return runSelectedBenchmarks(argc, argv);
}

} // namespace orvo::bench
