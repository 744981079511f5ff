// Cold start: from process start to a first frame, offscreen, against the development backend:
//  - bare:         a bare Qt program that shows one empty 1280 × 720 window (the yardstick);
//  - signed_out:   `orvo` with ORVO_EXIT_AFTER_FIRST_FRAME=1, its window's first frame;
//  - login:        `orvo` signed out with ORVO_EXIT_AFTER_FIRST_FRAME=root, the first frame of the
//                  root screen (the login page);
//  - signed_in:    `orvo` with a stored session and ORVO_EXIT_AFTER_FIRST_FRAME=root, the first
//                  frame of the shell (menu, title bar, the default page), for a returning user
//                  (the first-run tour marked as seen, as after a first run);
//  - first_run:    the same for a user who has not seen the tour yet (the shell's first frame;
//                  the tour follows it).
// Each iteration starts each program once, rotating the order; the time runs from just before the
// process is started to the monotonic time it reports for the frame. Medians are reported. The
// signed-in case needs the isolated session (own keyring) that bench/cold_start.sh sets up; without it
// that case is left out and said so.
#include "benchmark_main.h"
#include "dev_backend_process.h"
#include "first_frame.h"
#include "routes/auth_guard.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

using namespace orvo::bench;
using Keyring = DevBackendProcess::Keyring;

struct Case {
    Launch launch;
    std::vector<double> ms;
};

QProcessEnvironment offscreen(const char* firstFrame) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (firstFrame)
        env.insert("ORVO_EXIT_AFTER_FIRST_FRAME", firstFrame);
    return env;
}

// One start to the reported frame; the program ends itself there.
std::optional<double> launch(const Case& c, QString& error) {
    QProcess process;
    const auto frame = startToFirstFrame(process, c.launch, error);
    process.waitForFinished(10000);
    if (!frame)
        return std::nullopt;
    return frame->ms;
}

void BM_ColdStart(benchmark::State& state) {
    DevBackendProcess backend;
    if (!backend.start()) {
        state.SkipWithError(backend.error().toUtf8().constData());
        return;
    }
    QTemporaryDir signedOutData, signedInData, firstRunData;
    const bool signedIn = backend.seedSession(signedInData.path(), DevBackendProcess::Visit::Returning) &&
                          backend.seedSession(firstRunData.path(), DevBackendProcess::Visit::FirstRun);
    if (!signedIn)
        std::printf("cold start: signed-in case left out: %s\n", backend.error().toUtf8().constData());

    std::vector<Case> cases;
    auto orvoCase = [&](const char* name, const char* firstFrame, const QTemporaryDir& data, Keyring keyring,
                        const char* location) {
        return Case{{name,
                     orvoProgram(),
                     {},
                     backend.clientEnvironment(offscreen(firstFrame), data.path(), keyring),
                     location ? QString::fromUtf8(location) : QString()},
                    {}};
    };
    cases.push_back(Case{{"bare", bareWindowProgram(), {}, offscreen(nullptr), {}}, {}});
    cases.push_back(orvoCase("signed_out", "1", signedOutData, Keyring::Empty, nullptr));
    cases.push_back(orvoCase("login", "root", signedOutData, Keyring::Empty, orvo::kLoginLocation));
    if (signedIn) {
        cases.push_back(orvoCase("first_run", "root", firstRunData, Keyring::Stored, orvo::kHomeLocation));
        cases.push_back(orvoCase("signed_in", "root", signedInData, Keyring::Stored, orvo::kHomeLocation));
    }

    // Warm the page cache (and let the first signed-in start create its database) so that every
    // program starts from the same state.
    QString error;
    for (const Case& c : cases) {
        if (!launch(c, error)) {
            state.SkipWithError(error.toUtf8().constData());
            return;
        }
    }

    size_t round = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < cases.size(); ++i) {
            Case& c = cases[(round + i) % cases.size()];
            const auto ms = launch(c, error);
            if (!ms) {
                state.SkipWithError(error.toUtf8().constData());
                return;
            }
            c.ms.push_back(*ms);
        }
        Case& measured = cases.back();
        state.SetIterationTime(measured.ms.back() / 1000.0);
        ++round;
    }

    const double bare = median(cases[0].ms);
    std::printf("cold start to first frame (median of %zu):", round);
    for (const Case& c : cases) {
        const double m = median(c.ms);
        state.counters[std::string(c.launch.name) + "_ms"] = m;
        if (&c != &cases[0])
            state.counters[std::string(c.launch.name) + "_ratio"] = m / bare;
        std::printf(" %s %.1f ms", c.launch.name, m);
    }
    std::printf("; signed_out / bare %.2f (goal <= 1.5)", median(cases[1].ms) / bare);
    if (signedIn)
        std::printf(", signed_in / bare %.2f (goal <= 3), first_run / bare %.2f",
                    median(cases.back().ms) / bare, median(cases[cases.size() - 2].ms) / bare);
    std::printf("\n");
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return orvo::bench::runWithCoreApplication(argc, argv);
}
