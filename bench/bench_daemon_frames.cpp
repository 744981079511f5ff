// Frames of a hosted server's daemon as they arrive: a FakeDaemon on 127.0.0.1 sends 100,000
// "stats" frames, then 100,000 "console output" lines, to one authenticated record of the daemon
// service with a counting update callback, and the same frames to a bare QWebSocket receiver
// in the same run. Goal: "stats" at most 16 µs per frame beyond the bare receive (1,000 frames in
// one 60 Hz frame).
#include "benchmark_main.h"
#include "models/cloud_server/cloud_server.h"
#include "services/api_service.h"
#include "services/cloud_server/cloud_server_websocket_service.h"
#include "support/fake_backend.h"
#include "support/fake_daemon.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QElapsedTimer>
#include <QWebSocket>
#include <benchmark/benchmark.h>

using namespace orvo;
using namespace orvo::test;

namespace {

constexpr int kFrames = 100000;
const QString kId = QStringLiteral("s1");

QString statsFrame(int i) {
    const Json stats = Json{{"memory_bytes", 524288000 + i},
                            {"memory_limit_bytes", 8589934592LL},
                            {"cpu_absolute", 37.5 + (i % 100) / 10.0},
                            {"network", Json{{"rx_bytes", 1532 + i}, {"tx_bytes", 90211 + 2 * i}}},
                            {"uptime", 3600000 + i * 1000LL},
                            {"state", "running"},
                            {"disk_bytes", 1073741824}};
    return FakeDaemon::frame(QStringLiteral("stats"), Json::array({dumpJsonText(stats)}));
}

QString consoleFrame(int i) {
    return FakeDaemon::frame(
        QStringLiteral("console output"),
        Json::array({QStringLiteral(
                         "[12:%1:%2] \x1b[36m[INFO]\x1b[0m Saving chunks for level 'ServerLevel[world]' #%3")
                         .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                         .arg(i % 60, 2, 10, QLatin1Char('0'))
                         .arg(i)}));
}

// Sends the frames from `daemon` and spins until `received` has counted them all; µs per frame.
double timeFrames(LoopbackWebSocketServer& daemon, const QStringList& frames, const qint64& received) {
    const qint64 target = received + frames.size();
    QElapsedTimer timer;
    timer.start();
    for (const QString& f : frames)
        daemon.sendText(f);
    waitUntil([&] { return received >= target; }, std::chrono::minutes(2));
    return double(timer.nsecsElapsed()) / 1000.0 / double(frames.size());
}

void BM_DaemonFrames(benchmark::State& state, QString (*make)(int)) {
    QStringList frames;
    frames.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i)
        frames << make(i);

    // The bare receiver: a socket that only counts text frames.
    FakeDaemon bareDaemon;
    bareDaemon.listen();
    QWebSocket bare;
    qint64 bareReceived = 0;
    QObject::connect(&bare, &QWebSocket::textMessageReceived, [&](const QString&) { ++bareReceived; });
    bare.open(QUrl(bareDaemon.url(kId)));
    waitUntil([&] { return bareDaemon.openConnections() == 1; });

    TestContext ctx;
    FakeBackend backend;
    ApiService& api = provideApiServices(ctx.context(), backend);
    FakeDaemon daemon;
    daemon.listen();
    daemon.acceptAuth();
    backend.setAnswer("/servers/getWebsocket/s1",
                      FakeAnswer::ok(Json{{"socket", daemon.url(kId)}, {"token", "T"}}));
    CloudServerWebSocketService service(api, ctx->session());
    qint64 updates = 0;
    service.setOnServerUpdated([&](const QString&) { ++updates; });
    auto record =
        std::make_shared<CloudServer>(CloudServer::fromJson(Json{{"id", "s1"}, {"state", "normal"}}));
    service.setServers({record});
    if (!waitUntil([&] { return record->isAuthenticated && daemon.receivedOnNewest(kId).size() >= 3; })) {
        state.SkipWithError("the service did not authenticate");
        return;
    }

    double bareUs = 0;
    double serviceUs = 0;
    for (auto _ : state) {
        bareUs = timeFrames(bareDaemon, frames, bareReceived);
        serviceUs = timeFrames(daemon, frames, updates);
        state.SetIterationTime(serviceUs * kFrames / 1e6);
    }
    state.counters["bare_us_per_frame"] = bareUs;
    state.counters["service_us_per_frame"] = serviceUs;
    state.counters["beyond_bare_us"] = serviceUs - bareUs;
}

} // namespace

BENCHMARK_CAPTURE(BM_DaemonFrames, stats, &statsFrame)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DaemonFrames, console_output, &consoleFrame)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return orvo::bench::runWithCoreApplication(argc, argv);
}
