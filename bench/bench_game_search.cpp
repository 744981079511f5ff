// The game picker's search: 300 games served on 127.0.0.1 by a development backend inside the
// benchmark, into the picker in a 1280 × 800 window, offscreen. Measured, on the GUI thread's CPU
// clock (so other load on the machine counts for little): one keystroke in the search field,
// from the text change until the filtered grid is laid out again and its visible cells are
// painted, cycling through a typed word, its deletion and a few searches with many, few and no
// matches. The yardstick is a repaint of the same grid without a keystroke, measured in the same
// run; a keystroke should stay within 8 ms so typing never drops a 60 Hz frame.
//
//   bench_game_search    offscreen; `keystroke_cpu_ms` (median) ≤ 8, `keystroke_max_warm_cpu_ms` the
//                        slowest after a page's first keystroke, `keystroke_over_repaint` the ratio
#include "app/app_context.h"
#include "bench_page_context.h"
#include "benchmark_main.h"
#include "dev_backend.h"
#include "foundation/diag.h"
#include "frame_figures.h"
#include "pages/cloud_server/select_game_page.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <utility>
#include <vector>

using namespace orvo;

namespace {

constexpr int kGames = 300;

struct Fixture {
    QTemporaryDir dir;
    dev::DevBackend backend;
    std::unique_ptr<AppContext> context;
    DiagSink quiet = setDiagSink([](const QString&) {});

    Fixture() {
        backend.api("GET", "/nests/getGames", [](const dev::DevRequest&) {
            const char* const families[] = {"minecraft", "terraria", "valheim", "palworld", "ark", "dst"};
            Json list = Json::array();
            for (int i = 0; i < kGames; ++i)
                list.push_back(
                    Json{{"id", i + 1},
                         {"name", QStringLiteral("%1-%2").arg(QLatin1String(families[i % 6])).arg(i)},
                         {"description", QStringLiteral("游戏 %1 号 Server Edition").arg(i)},
                         {"image", ""}});
            return dev::ok(list);
        });
        backend.listen(0, 0);
        AppConfig config = AppConfig::defaults();
        config.dataDir = dir.path();
        context = bench::providePageContext(config, backend);
    }
    ~Fixture() { setDiagSink(quiet); }
};

Fixture* g_fixture = nullptr;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_SearchKeystroke(benchmark::State& state) {
    const QStringList searches{"m",       "mi",     "min", "mine", "min", "mi", "m", "", "游",      "游戏 1",
                               "游戏 12", "游戏 1", "游",  "",     "x",   "xy", "x", "", "edition", ""};
    std::vector<double> keystrokes;
    std::vector<double> repaints;
    double worstWarm = 0; // the slowest keystroke after the first on each page
    for (auto _ : state) {
        QWidget window;
        window.resize(1280, 800);
        auto* page = new SelectGamePage([] {}, &window);
        page->resize(window.size());
        window.show();
        while (page->games().isLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        QCoreApplication::processEvents();
        QListView* view = page->gameView();
        bool first = true;
        for (const QString& text : searches) {
            const double before = bench::threadCpuMs();
            view->viewport()->repaint();
            repaints.push_back(bench::threadCpuMs() - before);

            const double start = bench::threadCpuMs();
            page->searchField()->setText(text);
            QCoreApplication::processEvents(); // the view's delayed relayout and the cells' placing
            view->viewport()->repaint();
            keystrokes.push_back(bench::threadCpuMs() - start);
            if (!std::exchange(first, false))
                worstWarm = std::max(worstWarm, keystrokes.back());
        }
    }
    const double keystroke = median(keystrokes);
    const double repaint = median(repaints);
    state.counters["keystroke_cpu_ms"] = keystroke;
    state.counters["keystroke_max_cpu_ms"] = *std::max_element(keystrokes.begin(), keystrokes.end());
    state.counters["keystroke_max_warm_cpu_ms"] = worstWarm;
    state.counters["repaint_cpu_ms"] = repaint;
    state.counters["keystroke_over_repaint"] = repaint > 0 ? keystroke / repaint : 0;
}

} // namespace

BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return bench::runWithFixture<QApplication>(argc, argv, g_fixture);
}
