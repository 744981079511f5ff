// A hosted server's console: 1 MiB of generated server log (16, 256 and true colours, Chinese,
// CR LF) written line by line into its terminal, beside the emulator's bare parse of the same
// bytes (goal: at least 50 MB/s); resident memory after 10 MiB beside after 1 MiB (goal: within
// 10 %, the scrollback is bounded); one full repaint of a 160 × 48 view (goal: under 4 ms).
#include "benchmark_main.h"
#include "console_log.h"
#include "frame_figures.h"
#include "models/cloud_server/cloud_server.h"
#include "models/cloud_server/terminal_buffer.h"
#include "models/cloud_server/terminal_controller.h"
#include "widgets/cloud_server/terminal_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <vector>
#include <vterm.h>

using namespace orvo;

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

} // namespace

BENCHMARK(BM_ConsoleIngest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareEmulatorParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollbackMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return orvo::bench::runWithFixture<QApplication>(argc, argv, g_fixture);
}
