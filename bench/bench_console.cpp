// A hosted server's console: 1 MiB of generated server log (16, 256 and true colours, Chinese,
// CR LF) written line by line into its terminal, beside the emulator's bare parse of the same
// bytes (goal: at least 50 MB/s); resident memory after 10 MiB beside after 1 MiB (goal: within
// 10 %, the scrollback is bounded); one full repaint of a 160 × 48 view (goal: under 4 ms).
// Streaming: a FakeDaemon on 127.0.0.1 sends the same MiB as "console output" frames, as fast as
// the socket takes them, to an authenticated server whose console page is open offscreen, while a
// 1 ms probe timer records its worst lateness (goal: no stall over 16.7 ms), beside the same
// stream into a bare socket in the same run; end to end MB/s of both.
#include "benchmark_main.h"
#include "console_log.h"
#include "frame_figures.h"
#include "models/cloud_server/cloud_server.h"
#include "models/cloud_server/terminal_buffer.h"
#include "models/cloud_server/terminal_controller.h"
#include "pages/cloud_server/server_console_page.h"
#include "providers/cloud_server_provider.h"
#include "services/api_service.h"
#include "services/cloud_server/cloud_server_websocket_service.h"
#include "support/fake_backend.h"
#include "support/fake_daemon.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/cloud_server/terminal_view.h"
#include "widgets/overlay/overlay_host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebSocket>
#include <benchmark/benchmark.h>
#include <vector>
#include <vterm.h>

using namespace orvo;
using orvo::test::FakeAnswer;
using orvo::test::FakeBackend;
using orvo::test::FakeDaemon;

namespace {

struct Fixture {
    QStringList log = sample::makeLog(1 << 20);
    QByteArray bytes = [this] {
        QByteArray all;
        for (const QString& line : log)
            all += line.toUtf8() + "\r\n";
        return all;
    }();
};

Fixture* g_fixture = nullptr;

void BM_ConsoleIngest(benchmark::State& state) {
    const Fixture& f = *g_fixture;
    for (auto _ : state) {
        CloudServer server;
        for (const QString& line : f.log)
            server.addConsoleMessage(line);
        benchmark::DoNotOptimize(server.terminal()->scrollbackCount());
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

int ignoreDamage(VTermRect, void*) {
    return 1;
}
int ignoreMove(VTermRect, VTermRect, void*) {
    return 1;
}
int ignoreCursor(VTermPos, VTermPos, int, void*) {
    return 1;
}
int ignoreProp(VTermProp, VTermValue*, void*) {
    return 1;
}
int ignoreBell(void*) {
    return 1;
}
int ignorePushedLine(int, const VTermScreenCell*, void*) {
    return 1;
}
int noPoppedLine(int, VTermScreenCell*, void*) {
    return 0;
}
void ignoreOutput(const char*, size_t, void*) {}

constexpr VTermScreenCallbacks kIgnoringCallbacks = {
    &ignoreDamage, &ignoreMove, &ignoreCursor,     &ignoreProp,
    &ignoreBell,   nullptr,     &ignorePushedLine, &noPoppedLine,
};

// The emulator alone over the same bytes, in two set-ups. range(0) == 0: the whole MiB in one
// write, no callbacks (its screen then skips handing lines out): the parser's best case.
// range(1) == 1: as the client writes it (each line with the hidden-cursor sequence before it in
// one write, the screen's damage flushed after each, scrolls merged, every callback installed
// and doing nothing, lines handed out): the most the client's ingest can reach.
void BM_BareEmulatorParse(benchmark::State& state) {
    const Fixture& f = *g_fixture;
    const bool asTheClient = state.range(0) == 1;
    std::vector<QByteArray> writes;
    if (asTheClient)
        for (const QString& line : f.log)
            writes.push_back("\x1b[?25l" + line.toUtf8() + "\r\n");
    for (auto _ : state) {
        VTerm* vt = vterm_new(24, 80);
        vterm_set_utf8(vt, 1);
        VTermScreen* screen = vterm_obtain_screen(vt);
        if (asTheClient) {
            vterm_output_set_callback(vt, &ignoreOutput, nullptr);
            vterm_screen_set_callbacks(screen, &kIgnoringCallbacks, nullptr);
            vterm_screen_set_damage_merge(screen, VTERM_DAMAGE_SCROLL);
        }
        vterm_screen_reset(screen, 1);
        if (asTheClient) {
            for (const QByteArray& bytes : writes) {
                vterm_input_write(vt, bytes.constData(), size_t(bytes.size()));
                vterm_screen_flush_damage(screen);
            }
        } else {
            vterm_input_write(vt, f.bytes.constData(), size_t(f.bytes.size()));
        }
        vterm_free(vt);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_ScrollbackMemory(benchmark::State& state) {
    const Fixture& f = *g_fixture;
    for (auto _ : state) {
        CloudServer server;
        for (const QString& line : f.log)
            server.addConsoleMessage(line);
        const qint64 afterOne = bench::residentBytes();
        for (int round = 1; round < 10; ++round)
            for (const QString& line : f.log)
                server.addConsoleMessage(line);
        const qint64 afterTen = bench::residentBytes();
        state.counters["afterOneMiB_MB"] = double(afterOne) / 1048576.0;
        state.counters["afterTenMiB_MB"] = double(afterTen) / 1048576.0;
        state.counters["growthPercent"] = 100.0 * double(afterTen - afterOne) / double(afterOne);
    }
}

void BM_FullRepaint(benchmark::State& state) {
    CloudServer server;
    for (const QString& line : g_fixture->log.mid(0, 2000))
        server.addConsoleMessage(line);
    TerminalView view(server.terminal(), server.terminalController());
    const QSize cell = view.cellSize();
    view.resize(160 * cell.width() + 24, 48 * cell.height() + 2 * TerminalView::kVerticalMargin);
    view.show();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["columns"] = server.terminal()->columns();
    state.counters["rows"] = server.terminal()->rows();
}

// The frames of the log, sent from `daemon` to the server's newest connection at most
// kStreamChunk bytes per event-loop turn (the socket takes them between turns), while a 1 ms
// timer measures how late it fires. Returns once `received` reached the frame count.
struct StreamFigures {
    double seconds = 0;
    double worstLatenessMs = 0;
    int stalls = 0; // probes more than a 60 Hz frame late
    double worstAtMs = 0;
};

constexpr qint64 kStreamChunk = 64 * 1024;

StreamFigures stream(FakeDaemon& daemon, const QString& id, const QStringList& frames,
                     const qint64& received) {
    const qint64 target = received + frames.size();
    StreamFigures figures;
    QElapsedTimer clock;
    clock.start();
    qint64 lastProbe = clock.nsecsElapsed();
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const double late = (now - lastProbe) / 1e6 - 1.0;
        if (late > figures.worstLatenessMs) {
            figures.worstLatenessMs = late;
            figures.worstAtMs = now / 1e6;
        }
        figures.stalls += late > 16.7 ? 1 : 0;
        lastProbe = now;
    });
    qsizetype next = 0;
    QTimer sender;
    sender.setInterval(0);
    QObject::connect(&sender, &QTimer::timeout, [&] {
        qint64 bytes = 0;
        while (next < frames.size() && bytes < kStreamChunk) {
            daemon.send(id, frames[next]);
            bytes += frames[next++].size();
        }
        if (next == frames.size())
            sender.stop();
    });
    probe.start();
    sender.start();
    test::waitUntil([&] { return received >= target; }, std::chrono::minutes(2));
    figures.seconds = double(clock.nsecsElapsed()) / 1e9;
    return figures;
}

void BM_ConsoleStreaming(benchmark::State& state) {
    const Fixture& f = *g_fixture;
    const QString id = QStringLiteral("s1");
    QStringList frames;
    for (const QString& line : f.log)
        frames << FakeDaemon::frame(QStringLiteral("console output"), Json::array({line}));

    // The bare receiver: a socket that only counts text frames.
    FakeDaemon bareDaemon;
    bareDaemon.listen();
    QWebSocket bare;
    qint64 bareReceived = 0;
    QObject::connect(&bare, &QWebSocket::textMessageReceived, [&](const QString&) { ++bareReceived; });
    bare.open(QUrl(bareDaemon.url(id)));
    test::waitUntil([&] { return bareDaemon.openConnections() == 1; });

    test::TestContext ctx;
    FakeBackend backend;
    ApiService& api = test::provideApiServices(ctx.context(), backend);
    FakeDaemon daemon;
    daemon.listen();
    daemon.acceptAuth();
    backend.setAnswer("/servers/getWebsocket/s1",
                      FakeAnswer::ok(Json{{"socket", daemon.url(id)}, {"token", "T"}}));
    auto& connections = ctx->provide<CloudServerWebSocketService>(
        std::make_unique<CloudServerWebSocketService>(api, ctx->session()));
    auto& store = ctx->provide<CloudServerProvider>(std::make_unique<CloudServerProvider>(&connections));
    qint64 updates = 0;
    QObject::connect(&store, &CloudServerProvider::serverChanged, [&](const QString&) { ++updates; });
    auto record = std::make_shared<CloudServer>(
        CloudServer::fromJson(Json{{"id", "s1"}, {"name", "bench"}, {"state", "normal"}, {"cpu", 100}}));
    store.setServers({record});
    if (!test::waitUntil(
            [&] { return record->isAuthenticated && daemon.receivedOnNewest(id).size() >= 3; })) {
        state.SkipWithError("the service did not authenticate");
        return;
    }
    QWidget window;
    window.resize(1280, 800);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* host = new OverlayHost(&window);
    host->registerIn(ctx.context());
    layout->addWidget(new ServerConsolePage(id));
    window.show();
    test::waitUntil([&] { return window.isVisible(); });
    // The page opens on a server that already has its log, as after "send logs": the first
    // paint (and its glyph cache) happens before the stream.
    for (const QString& line : f.log.mid(0, 200))
        record->addConsoleMessage(line);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();

    StreamFigures bareFigures;
    StreamFigures pageFigures;
    for (auto _ : state) {
        bareFigures = stream(bareDaemon, id, frames, bareReceived);
        pageFigures = stream(daemon, id, frames, updates);
        state.SetIterationTime(pageFigures.seconds);
    }
    const double mb = double(f.bytes.size()) / 1048576.0;
    state.counters["bare_MBps"] = mb / bareFigures.seconds;
    state.counters["page_MBps"] = mb / pageFigures.seconds;
    state.counters["bare_worst_stall_ms"] = bareFigures.worstLatenessMs;
    state.counters["page_worst_stall_ms"] = pageFigures.worstLatenessMs;
    state.counters["page_stalls_over_16_7ms"] = pageFigures.stalls;
    state.counters["page_worst_stall_at_ms"] = pageFigures.worstAtMs;
    state.counters["lines"] = double(frames.size());
}

} // namespace

BENCHMARK(BM_ConsoleIngest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareEmulatorParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollbackMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsoleStreaming)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return orvo::bench::runWithFixture<QApplication>(argc, argv, g_fixture);
}
