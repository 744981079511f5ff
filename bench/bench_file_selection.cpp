// Selecting on the files page over the demo server's folder of 10,000 entries, each step with the
// repaint of the shown view: Ctrl+A, one update of the rubber band (a press on blank space, then
// a move over the shown entries), and the drag payload of the 10,000 selected items. Goal: each
// under 16 ms.
//
//   bench_file_selection [benchmark flags]
#include "app/app_context.h"
#include "benchmark_main.h"
#include "demo_hosting.h"
#include "fake_hosting.h"
#include "frame_figures.h"
#include "pages/cloud_server/server_files_page.h"
#include "pages/cloud_server/server_manage/files/components/file_drag_data.h"
#include "pages/cloud_server/server_manage/files/components/file_grid_view.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "theme/theme_provider.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

const QString kServer = QStringLiteral("srv-1001");
const QString kFolder = QStringLiteral("/world/region/");

struct Fixture {
    Fixture() {
        ctx->provide<ThemeProvider>(std::make_unique<ThemeProvider>(ctx.preferences()));
        test::provideApiServices(ctx.context(), backend);
        dev::addDemoServers(hosting, [] { return QByteArray(); });
        test::mountHosting(backend, hosting);
        page = std::make_unique<ServerFilesPage>(kServer);
        page->resize(1280, 720);
        page->show();
        settle();
        page->navigateToPath(kFolder);
        settle();
    }
    void settle() {
        test::waitUntil([&] { return test::allAnswersHandled(ctx.context()); }, std::chrono::seconds(30));
        QCoreApplication::processEvents();
    }

    test::TestContext ctx;
    test::FakeBackend backend;
    dev::FakeHosting hosting{ctx.clock()};
    std::unique_ptr<ServerFilesPage> page;
};

Fixture* g_fixture = nullptr;

bool folderShown(benchmark::State& state) {
    if (g_fixture->page->files().size() == 10'000)
        return true;
    state.SkipWithError("the folder was not shown");
    return false;
}

void BM_CtrlAWithRepaint(benchmark::State& state) {
    ServerFilesPage& page = *g_fixture->page;
    if (!folderShown(state))
        return;
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        page.setSelectedPaths({});
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::sendEvent(&page, &press);
        page.gridView()->viewport()->repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    if (page.selectedPaths().size() != 10'000)
        state.SkipWithError("Ctrl+A did not select the folder");
    bench::reportFrames(state, std::move(frames));
}

void BM_BandUpdateWithRepaint(benchmark::State& state) {
    ServerFilesPage& page = *g_fixture->page;
    if (!folderShown(state))
        return;
    QWidget* viewport = page.gridView()->viewport();
    const QPoint start = viewport->mapTo(&page, QPoint(viewport->width() - 2, viewport->height() - 2));
    const QPoint end = viewport->mapTo(&page, QPoint(4, 4));
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(start), page.mapToGlobal(QPointF(start)),
                          Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&page, &press);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        QMouseEvent move(QEvent::MouseMove, QPointF(end), page.mapToGlobal(QPointF(end)), Qt::NoButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(&page, &move);
        page.repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(end), page.mapToGlobal(QPointF(end)),
                            Qt::LeftButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(&page, &release);
        state.ResumeTiming();
    }
    state.counters["selected"] = double(page.selectedPaths().size());
    bench::reportFrames(state, std::move(frames));
}

void BM_DragPayloadOfTheSelection(benchmark::State& state) {
    ServerFilesPage& page = *g_fixture->page;
    if (!folderShown(state))
        return;
    page.selectAll();
    std::vector<double> frames;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<FileDragMimeData> data(
            FileDragMimeData::fromSelection(page.files(), page.selectedPaths()));
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!data || data->count() != 10'000)
            state.SkipWithError("the payload misses items");
    }
    bench::reportFrames(state, std::move(frames));
}

BENCHMARK(BM_CtrlAWithRepaint)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BandUpdateWithRepaint)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DragPayloadOfTheSelection)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithFixture<QApplication, Fixture>(argc, argv, g_fixture);
}
