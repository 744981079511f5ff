// Browsing a hosted server's folder of 10,000 entries (the demo server's world regions):
// - the fake listing the folder and writing its answer;
// - the client reading the answer (envelope and entries), beside nlohmann's raw parse of the same
//   bytes: the frame that receives the answer pays for this;
// - building the items;
// - the model reset, layout and first paint of each view (every frame a user sees stays under
//   16 ms);
// - one pass of scroll steps over each view;
// - the files page's quiet refresh comparing two such listings (hasFileListChanges), beside a
//   deep copy of one of them;
// - the files page switching to the cached folder: the model reset, layout and first paint;
// - opening the demo's 10 MB log in the editor's highlighted and plain fields (envelope parse,
//   setting the text, first paint with text, the whole text in), beside nlohmann's raw parse of
//   the same envelope.
//
//   bench_server_files [benchmark flags]
//   bench_server_files --show [--light] [--bottom] [--folder=PATH]
//                                      both views over the folder (or PATH of the same server) in
//                                      one window, scrolled to the end with --bottom, and waits
#include "app/app_context.h"
#include "demo_hosting.h"
#include "fake_hosting.h"
#include "file_listing.h"
#include "foundation/clock.h"
#include "frame_figures.h"
#include "models/cloud_server/file_item.h"
#include "pages/cloud_server/server_files_page.h"
#include "pages/cloud_server/server_manage/files/components/file_editor.h"
#include "pages/cloud_server/server_manage/files/components/file_grid_view.h"
#include "pages/cloud_server/server_manage/files/components/file_item_model.h"
#include "pages/cloud_server/server_manage/files/components/file_list_view.h"
#include "pages/cloud_server/server_manage/files/file_list_changes.h"
#include "services/api_service_envelope.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstring>
#include <nlohmann/json.hpp>

using namespace orvo;

namespace {

const QString kServer = QStringLiteral("srv-1001");
const QString kFolder = QStringLiteral("/world/region/");
constexpr QSize kView(900, 640);
constexpr int kScrollStep = 40;

QByteArray bannerPng() {
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(QColor(0x2196F3));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

dev::DevRequest listingRequest(const QString& folder = kFolder) {
    dev::DevRequest request;
    request.method = "GET";
    request.path = QStringLiteral("/servers/files/getFilesList");
    request.query.addQueryItem(QStringLiteral("serverId"), kServer);
    request.query.addQueryItem(QStringLiteral("path"), folder);
    request.headers.insert("host", "127.0.0.1:18080");
    return request;
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<AppContext> context;
    SystemClock clock;
    dev::FakeHosting hosting{clock};
    QByteArray answer;
    QList<FileItem> items;
    FileItemModel listModel;
    FileItemModel gridModel;
    std::unique_ptr<FileListView> list;
    std::unique_ptr<FileGridView> grid;

    explicit Fixture(bool light) {
        AppConfig config = AppConfig::defaults();
        config.dataDir = dir.path();
        context = std::make_unique<AppContext>(config);
        auto& theme =
            context->provide<ThemeProvider>(std::make_unique<ThemeProvider>(context->preferences()));
        theme.setThemeType(light ? ThemeType::Light : ThemeType::Dark);
        dev::addDemoServers(hosting, &bannerPng);
        answer = dev::listFiles(hosting, listingRequest()).body;
        items = fileItemsOf(readServerFileList(ApiEnvelope::parse(answer).body), kFolder);
        list = std::make_unique<FileListView>(listModel, clock);
        grid = std::make_unique<FileGridView>(gridModel, clock);
        for (FileView* view : {static_cast<FileView*>(list.get()), static_cast<FileView*>(grid.get())}) {
            view->resize(kView);
            view->show();
        }
        QCoreApplication::processEvents();
    }
};

Fixture* g_fixture = nullptr;

void BM_FakeListsTheFolder(benchmark::State& state) {
    const dev::DevRequest request = listingRequest();
    for (auto _ : state) {
        const dev::DevReply reply = dev::listFiles(g_fixture->hosting, request);
        benchmark::DoNotOptimize(reply.body.size());
    }
    state.counters["answerBytes"] = double(g_fixture->answer.size());
}

void BM_ClientReadsTheListing(benchmark::State& state) {
    const QByteArray& bytes = g_fixture->answer;
    for (auto _ : state) {
        const QList<ServerFile> files = readServerFileList(ApiEnvelope::parse(bytes).body);
        if (files.size() != 10'000)
            state.SkipWithError("wrong entry count");
        benchmark::DoNotOptimize(files);
    }
    state.SetBytesProcessed(state.iterations() * g_fixture->answer.size());
}

void BM_NlohmannRawParse(benchmark::State& state) {
    const QByteArray& bytes = g_fixture->answer;
    for (auto _ : state) {
        nlohmann::json j = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd());
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(state.iterations() * g_fixture->answer.size());
}

void BM_BuildItems(benchmark::State& state) {
    const QList<ServerFile> files = readServerFileList(ApiEnvelope::parse(g_fixture->answer).body);
    for (auto _ : state) {
        const QList<FileItem> items = fileItemsOf(files, kFolder);
        benchmark::DoNotOptimize(items);
    }
}

// The model takes the folder; the view lays it out and paints its first frame.
void timeFirstFrame(benchmark::State& state, FileItemModel& model, FileView& view) {
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        model.setItems({});
        view.viewport()->repaint();
        view.verticalScrollBar()->setValue(0);
        QList<FileItem> items = g_fixture->items;
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        model.setItems(std::move(items));
        view.viewport()->repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    bench::reportFrames(state, std::move(frames));
}

void BM_ListFirstFrame(benchmark::State& state) {
    timeFirstFrame(state, g_fixture->listModel, *g_fixture->list);
}

void BM_GridFirstFrame(benchmark::State& state) {
    timeFirstFrame(state, g_fixture->gridModel, *g_fixture->grid);
}

void timeScroll(benchmark::State& state, FileItemModel& model, FileView& view) {
    model.setItems(g_fixture->items);
    QCoreApplication::processEvents();
    bench::timeScrollPass(state, view.verticalScrollBar(), view.viewport(), kScrollStep);
}

void BM_ListScroll(benchmark::State& state) {
    timeScroll(state, g_fixture->listModel, *g_fixture->list);
}

void BM_GridScroll(benchmark::State& state) {
    timeScroll(state, g_fixture->gridModel, *g_fixture->grid);
}

// A refresh that finds nothing new walks both listings in full.
void BM_QuietRefreshCompare(benchmark::State& state) {
    const QList<FileItem>& shown = g_fixture->items;
    const QList<FileItem> fresh =
        fileItemsOf(readServerFileList(ApiEnvelope::parse(g_fixture->answer).body), kFolder);
    for (auto _ : state) {
        if (hasFileListChanges(shown, fresh))
            state.SkipWithError("the same listing compared as changed");
    }
}

void BM_DeepCopyOfTheListing(benchmark::State& state) {
    const QList<FileItem>& items = g_fixture->items;
    for (auto _ : state) {
        QList<FileItem> copy(items.constBegin(), items.constEnd());
        benchmark::DoNotOptimize(copy.data());
    }
}

// The page over the fake backend: from the cached parent forward to the cached 10,000-entry
// folder. Timed: the switch (the cache's copy into the model, its reset and the view's layout) and
// the first paint; the quiet refresh it starts is answered between the timed steps.
void BM_SwitchToCachedFolder(benchmark::State& state) {
    test::TestContext ctx;
    ctx->provide<ThemeProvider>(std::make_unique<ThemeProvider>(ctx.preferences()));
    test::FakeBackend backend;
    test::provideApiServices(ctx.context(), backend);
    dev::FakeHosting hosting{ctx.clock()};
    dev::addDemoServers(hosting, &bannerPng);
    test::mountHosting(backend, hosting);
    const auto settle = [&] {
        if (!test::waitUntil([&] { return test::allAnswersHandled(ctx.context()); },
                             std::chrono::seconds(30)))
            state.SkipWithError("the listing did not arrive");
        QCoreApplication::processEvents();
    };
    ServerFilesPage page(kServer);
    page.resize(1280, 720);
    page.show();
    settle();
    page.navigateToPath(QStringLiteral("/world/"));
    settle();
    page.navigateToPath(kFolder);
    settle();
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        page.navigateBack();
        settle();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        page.navigateForward();
        page.gridView()->viewport()->repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    if (page.files().size() != 10'000)
        state.SkipWithError("the folder was not shown");
    bench::reportFrames(state, std::move(frames));
}

// The demo's big log as the preview endpoint answers it.
QByteArray bigFileEnvelope() {
    const QByteArray text = g_fixture->hosting.tree(kServer)->read(QStringLiteral("/logs/debug.log"));
    const Json envelope{{"status", 200}, {"message", "ok"}, {"body", text.toStdString()}};
    return QByteArray::fromStdString(envelope.dump());
}

void BM_BigFileRawParse(benchmark::State& state) {
    const QByteArray bytes = bigFileEnvelope();
    for (auto _ : state) {
        nlohmann::json j = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd());
        benchmark::DoNotOptimize(j);
    }
    state.counters["envelopeBytes"] = double(bytes.size());
}

double meanOf(const std::vector<double>& values) {
    double sum = 0;
    for (const double v : values)
        sum += v;
    return values.empty() ? 0 : sum / double(values.size());
}

// The editor of an existing file named `name` receiving the answer: read the envelope, set the
// text, paint the first frame that shows it (the frames). Counters: `parseMs` (the envelope),
// `wholeMs` (until the whole text is in and editable, painted again) and `guiCpuMs` (the GUI
// thread's own work over all of it: a document built on a worker does not count).
void timeOpenBigFile(benchmark::State& state, const QString& name) {
    test::TestContext ctx;
    test::FakeBackend backend;
    test::provideApiServices(ctx.context(), backend);
    const QByteArray bytes = bigFileEnvelope();
    std::vector<double> frames, parse, whole, gui;
    for (auto _ : state) {
        state.PauseTiming();
        FileEditorOptions options;
        options.existing = true;
        options.fileName = name;
        options.path = QStringLiteral("/logs/") + name;
        FileEditor editor(options, [] {});
        editor.resize(1000, 700);
        editor.show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = bench::threadCpuMs();
        QString text = toQString(ApiEnvelope::parse(bytes).body);
        parse.push_back(double(timer.nsecsElapsed()) / 1e6);
        QCoro::Task<> setting = editor.setContent(std::move(text));
        editor.repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
        test::runTask(std::move(setting), std::chrono::seconds(60));
        editor.repaint();
        whole.push_back(double(timer.nsecsElapsed()) / 1e6);
        gui.push_back(bench::threadCpuMs() - cpuStart);
        if (editor.text().size() < 1'000'000)
            state.SkipWithError("the text did not arrive");
    }
    bench::reportFrames(state, std::move(frames));
    state.counters["parseMs"] = meanOf(parse);
    state.counters["wholeMs"] = meanOf(whole);
    state.counters["guiCpuMs"] = meanOf(gui);
}

void BM_OpenBigFileHighlighted(benchmark::State& state) {
    timeOpenBigFile(state, QStringLiteral("debug.yml"));
}

void BM_OpenBigFilePlain(benchmark::State& state) {
    timeOpenBigFile(state, QStringLiteral("debug.log"));
}

int show(bool light, bool bottom, const QString& folder) {
    Fixture f(light);
    if (folder != kFolder)
        f.items =
            fileItemsOf(readServerFileList(
                            ApiEnvelope::parse(dev::listFiles(f.hosting, listingRequest(folder)).body).body),
                        folder);
    f.list->setParent(nullptr);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, ThemeHelper::backgroundColor());
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    FileListView* list = f.list.release();
    FileGridView* grid = f.grid.release();
    row->addWidget(list, 3);
    row->addWidget(grid, 2);
    f.listModel.setItems(f.items);
    f.gridModel.setItems(f.items);
    if (f.items.size() > 2) // a selection, as the page shows one
        for (FileView* view : {static_cast<FileView*>(list), static_cast<FileView*>(grid)})
            view->setSelectedPaths({f.items[1].path});
    window.resize(1280, 720);
    window.show();
    if (bottom)
        QTimer::singleShot(200, &window, [list, grid] {
            for (QScrollBar* bar : {list->verticalScrollBar(), grid->verticalScrollBar()})
                bar->setValue(bar->maximum());
        });
    return QApplication::exec();
}

} // namespace

BENCHMARK(BM_FakeListsTheFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientReadsTheListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannRawParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_GridFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_QuietRefreshCompare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepCopyOfTheListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToCachedFolder)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BigFileRawParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBigFileHighlighted)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenBigFilePlain)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ListScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GridScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    bool showWindow = false, light = false, bottom = false;
    QString folder = kFolder;
    for (int i = 1; i < argc; ++i) {
        showWindow = showWindow || !std::strcmp(argv[i], "--show");
        light = light || !std::strcmp(argv[i], "--light");
        bottom = bottom || !std::strcmp(argv[i], "--bottom");
        if (!std::strncmp(argv[i], "--folder=", 9))
            folder = QString::fromUtf8(argv[i] + 9);
    }
    if (!showWindow && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (showWindow)
        return show(light, bottom, folder);
    Fixture f(false);
    g_fixture = &f;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
