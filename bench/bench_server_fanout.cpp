// Daemon fan-out: ten hosted servers on a FakeDaemon on 127.0.0.1 stream 100,000 frames in all
// (console lines, and a statistics frame in every tenth) into the daemon service while the server
// list is shown offscreen. A 1 ms probe timer records its worst lateness (goal: no stall longer
// than one 60 Hz frame, 16.7 ms); the list's rebuilds are counted (at most one per event-loop
// turn) and reported per second.
#include "app/app_context.h"
#include "benchmark_main.h"
#include "foundation/update_coalescer.h"
#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_list/server_list.h"
#include "providers/cloud_server_provider.h"
#include "services/cloud_server/cloud_server_websocket_service.h"
#include "support/fake_backend.h"
#include "support/fake_daemon.h"
#include "support/run_task.h"
#include "theme/theme_provider.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

constexpr int kServers = 10;
constexpr int kFrames = 100000;
// Frames the fake daemon writes per event-loop turn of its own timer, spread over the servers.
constexpr int kBurst = 20;

struct Fixture {
    QTemporaryDir data;
    std::unique_ptr<AppContext> context;
    test::FakeBackend backend;
    test::FakeDaemon daemon;
    CloudServerWebSocketService* connections = nullptr;
    CloudServerProvider* store = nullptr;

    Fixture() {
        AppConfig config = AppConfig::defaults();
        config.dataDir = data.path();
        context = std::make_unique<AppContext>(config);
        context->provide<ThemeProvider>(std::make_unique<ThemeProvider>(context->preferences()))
            .setThemeType(ThemeType::Dark);
        ApiService& api = test::provideApiServices(*context, backend);
        connections = &context->provide<CloudServerWebSocketService>(
            std::make_unique<CloudServerWebSocketService>(api, context->session()));
        store = &context->provide<CloudServerProvider>(std::make_unique<CloudServerProvider>(connections));
        daemon.listen();
        daemon.acceptAuth();
        Json list = Json::array();
        for (int i = 0; i < kServers; ++i) {
            const QString id = QStringLiteral("s%1").arg(i);
            list.push_back(Json{{"id", id},
                                {"name", "服务器 " + id.toStdString()},
                                {"state", "normal"},
                                {"expireDay", 20},
                                {"addrPort", "127.0.0.1:25565"},
                                {"cpu", 400},
                                {"memory", 8192},
                                {"disk", 40960},
                                {"nest", Json{{"image", ""}}}});
            backend.setAnswer(QStringLiteral("/servers/getWebsocket/") + id,
                              test::FakeAnswer::ok(Json{{"socket", daemon.url(id)}, {"token", "T"}}));
        }
        backend.setAnswer(QStringLiteral("/servers/getMyServers"), test::FakeAnswer::ok(list));
    }
};

Fixture* g_fixture = nullptr;

QString statsFrame(int i) {
    const Json stats{{"uptime", 1000 * i},
                     {"cpu_absolute", 37.5 + i % 50},
                     {"memory_bytes", 1073741824 + i},
                     {"disk_bytes", 5368709120LL + i},
                     {"network", Json{{"rx_bytes", 1000 * i}, {"tx_bytes", 800 * i}}}};
    return test::FakeDaemon::frame(QStringLiteral("stats"), Json::array({dumpJsonText(stats).toStdString()}));
}

void BM_DaemonFanOutIntoTheList(benchmark::State& state) {
    Fixture& f = *g_fixture;
    for (auto _ : state) {
        ServerList list;
        list.resize(1000, 760);
        list.show();
        const bool ready = test::waitUntil(
            [&] {
                const auto servers = f.store->servers();
                return servers.size() == kServers &&
                       std::all_of(servers.begin(), servers.end(),
                                   [](const auto& s) { return s->isAuthenticated; });
            },
            std::chrono::seconds(20));
        if (!ready) {
            state.SkipWithError("the servers did not authenticate");
            return;
        }
        const int rebuildsBefore = list.coalescer().rebuildCount();
        qint64 worstLateMs = 0;
        QElapsedTimer probeClock;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout,
                         [&] { worstLateMs = std::max(worstLateMs, probeClock.restart() - 1); });

        int sent = 0;
        std::vector<qint64> lastUptime(kServers, -1); // of each server's last statistics frame
        QTimer sender;
        sender.setInterval(0);
        QObject::connect(&sender, &QTimer::timeout, [&] {
            for (int i = 0; i < kBurst && sent < kFrames; ++i, ++sent) {
                const int server = sent % kServers;
                const QString id = QStringLiteral("s%1").arg(server);
                if ((sent / kServers) % 10 == 9) {
                    f.daemon.send(id, statsFrame(sent));
                    lastUptime[size_t(server)] = 1000LL * sent;
                } else
                    f.daemon.sendEvent(
                        id, QStringLiteral("console output"),
                        Json::array({"[12:00:01 INFO]: 玩家 Steve 加入了游戏 #" + std::to_string(sent)}));
            }
            if (sent >= kFrames)
                sender.stop();
        });
        // Frames of one connection arrive in order: once each server's last statistics frame has
        // been applied, everything sent before it has been handled too.
        const auto delivered = [&] {
            if (sent < kFrames)
                return false;
            const auto servers = f.store->servers();
            for (int i = 0; i < kServers; ++i)
                if (servers[i]->liveUptime != lastUptime[size_t(i)])
                    return false;
            return true;
        };
        QElapsedTimer wall;
        wall.start();
        probeClock.start();
        probe.start();
        sender.start();
        const bool done = test::waitUntil(delivered, std::chrono::seconds(120));
        probe.stop();
        const double seconds = double(wall.elapsed()) / 1000.0;
        QCoreApplication::processEvents();
        if (!done) {
            state.SkipWithError("not every frame arrived");
            return;
        }
        const int rebuilds = list.coalescer().rebuildCount() - rebuildsBefore;
        state.counters["frames"] = kFrames;
        state.counters["seconds"] = seconds;
        state.counters["worstStallMs"] = double(worstLateMs);
        state.counters["listUpdates"] = rebuilds;
        state.counters["listUpdatesPerSecond"] = double(rebuilds) / seconds;
        state.counters["framesPerUpdate"] = double(kFrames) / std::max(1, rebuilds);
        f.store->resetServers();
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_DaemonFanOutIntoTheList)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithFixture<QApplication, Fixture>(argc, argv, g_fixture);
}
