// Cold start: from process start to the main window's first frame, `orvo` (offscreen, against the
// development backend, ORVO_EXIT_AFTER_FIRST_FRAME=1) beside a bare Qt program that shows one empty
// 1280 × 720 window. Each iteration starts both, alternating which goes first; the time is taken
// from just before the process is started to the monotonic time it reports for its first frame.
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

struct Launch {
    double ms = 0; // process start → first frame
    bool ok = false;
};

QProcessEnvironment baseEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ORVO_EXIT_AFTER_FIRST_FRAME", "1");
    return env;
}

Launch launch(const QString& program, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const auto started = std::chrono::steady_clock::now();
    process.start(program, {});
    Launch result;
    if (!process.waitForFinished(20000))
        return result;
    const QByteArray out = process.readAllStandardOutput();
    const qsizetype at = out.indexOf("monotonic_ns=");
    if (at < 0)
        return result;
    const long long ns = out.mid(at + 13).trimmed().split('\n').first().toLongLong();
    const auto frame = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ns));
    result.ms = std::chrono::duration<double, std::milli>(frame - started).count();
    result.ok = true;
    return result;
}

struct Backend {
    QProcess process;
    QString apiUrl;
};

std::optional<QString> startBackend(QProcess& process) {
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(ORVO_DEV_BACKEND_BIN), {"--port", "0", "--ws-port", "0"});
    if (!process.waitForStarted(5000))
        return std::nullopt;
    QByteArray out;
    while (!out.contains('\n') && process.waitForReadyRead(5000))
        out += process.readAll();
    const qsizetype at = out.indexOf("http://");
    if (at < 0)
        return std::nullopt;
    return QString::fromLatin1(out.mid(at, out.indexOf(' ', at) - at).trimmed());
}

void BM_ColdStart(benchmark::State& state) {
    QProcess backend;
    const auto apiUrl = startBackend(backend);
    if (!apiUrl) {
        state.SkipWithError("the development backend did not start");
        return;
    }
    QTemporaryDir data;
    QProcessEnvironment orvoEnv = baseEnvironment();
    orvoEnv.insert("ORVO_API_URL", *apiUrl);
    orvoEnv.insert("ORVO_DATA_DIR", data.path());
    const QProcessEnvironment bareEnv = baseEnvironment();

    // Warm the page cache so that both programs start from the same state.
    launch(QStringLiteral(ORVO_BIN), orvoEnv);
    launch(QStringLiteral(BARE_WINDOW_BIN), bareEnv);

    double orvoTotal = 0, bareTotal = 0;
    int n = 0;
    for (auto _ : state) {
        const bool orvoFirst = n % 2 == 0;
        Launch orvo, bare;
        if (orvoFirst) {
            orvo = launch(QStringLiteral(ORVO_BIN), orvoEnv);
            bare = launch(QStringLiteral(BARE_WINDOW_BIN), bareEnv);
        } else {
            bare = launch(QStringLiteral(BARE_WINDOW_BIN), bareEnv);
            orvo = launch(QStringLiteral(ORVO_BIN), orvoEnv);
        }
        if (!orvo.ok || !bare.ok) {
            state.SkipWithError("a program did not report its first frame (is another orvo running?)");
            break;
        }
        state.SetIterationTime(orvo.ms / 1000.0);
        orvoTotal += orvo.ms;
        bareTotal += bare.ms;
        ++n;
    }
    backend.kill();
    backend.waitForFinished(2000);
    if (n == 0)
        return;
    state.counters["orvo_ms"] = orvoTotal / n;
    state.counters["bare_ms"] = bareTotal / n;
    state.counters["ratio"] = orvoTotal / bareTotal;
    std::printf("cold start to first frame: orvo %.1f ms, bare Qt window %.1f ms, ratio %.2f (goal <= 1.5)\n",
                orvoTotal / n, bareTotal / n, orvoTotal / bareTotal);
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
