// The DoNotStarveTogether editor's frames:
// - the board at 1280 × 720 (its gradient and wood grain, the editor's own paint without its
//   children): the first paint and a repaint from the pixmap cache, beside a plain fill of the
//   same size (goals: under 16 ms and under 1 ms);
// - switching to a world sub-tab of 150 tiles: built, laid out and first painted (goal: under
//   16 ms);
// - the pointer entering a tile: its corner brackets with their blurred glow, the first time
//   (nothing cached) and again (goal: under 16 ms).
#include "frame_figures.h"
#include "models/cloud_server/game_config.h"
#include "pages/cloud_server/dst_settings/dst_dynamic_settings_page.h"
#include "pages/cloud_server/dst_settings_page.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/cloud_server/dst/dst_setting_row.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScrollArea>
#include <benchmark/benchmark.h>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kServer = QStringLiteral("srv-bench");
constexpr QSize kBoard(1280, 720);

// A world whose generation has 150 select settings in 10 groups, its rules one small group.
QList<GameConfig> world() {
    Json options = Json::array();
    const char* keys[] = {"never", "few", "default", "many", "always"};
    const char* labels[] = {"无", "较少", "默认", "较多", "大量"};
    for (int i = 0; i < 5; ++i)
        options.push_back(Json{{"value", labels[i]}, {"key", keys[i]}});
    auto groups = [&](int count, int each) {
        Json list = Json::array();
        for (int g = 0; g < count; ++g) {
            Json settings = Json::array();
            for (int i = 0; i < each; ++i)
                settings.push_back(Json{{"id", "s" + std::to_string(g * each + i)},
                                        {"desc", ""},
                                        {"title", "设置 " + std::to_string(g * each + i)},
                                        {"component", "select"},
                                        {"defaultValue", keys[i % 5]},
                                        {"options", options}});
            list.push_back(Json{{"groupId", "g" + std::to_string(g)},
                                {"groupName", "分组 " + std::to_string(g)},
                                {"settings", std::move(settings)}});
        }
        return list;
    };
    return GameConfig::listFromJson(Json::array({Json{{"configId", "rule"},
                                                      {"configName", "规则"},
                                                      {"configPath", "/r.ini"},
                                                      {"config", groups(1, 3)}},
                                                 Json{{"configId", "gen"},
                                                      {"configName", "生成"},
                                                      {"configPath", "/g.ini"},
                                                      {"config", groups(10, 15)}}}));
}

struct Fixture {
    TestContext ctx;
    FakeBackend backend;

    Fixture() {
        provideApiServices(ctx.context(), backend);
        backend.setAnswer(QStringLiteral("/cloudServerSetting/getGameConfig/") + kServer,
                          FakeAnswer::ok(Json::array()));
    }
};

Fixture* g_fixture = nullptr;

// The editor's own paint into a pixmap: the board and its panel frame, no children.
void renderBoard(DSTSettingsPage& page, QPixmap& target) {
    page.render(&target, QPoint(), QRegion(), QWidget::DrawWindowBackground);
}

void timeBoard(benchmark::State& state, bool cached) {
    DSTSettingsPage page(kServer);
    page.resize(kBoard);
    page.show();
    waitUntil([&] { return page.view() != DSTSettingsPage::View::Loading; });
    QPixmap target(kBoard);
    renderBoard(page, target);
    std::vector<double> frames;
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            QPixmapCache::clear();
            state.ResumeTiming();
        }
        QElapsedTimer timer;
        timer.start();
        renderBoard(page, target);
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    bench::reportFrames(state, std::move(frames));
}

void BM_BoardFirstPaint(benchmark::State& state) {
    timeBoard(state, false);
}

void BM_BoardCachedRepaint(benchmark::State& state) {
    timeBoard(state, true);
}

void BM_PlainFill(benchmark::State& state) {
    QPixmap target(kBoard);
    std::vector<double> frames;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QPainter p(&target);
        p.fillRect(QRect(QPoint(0, 0), kBoard), QColor(0x19, 0x14, 0x10));
        p.end();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    bench::reportFrames(state, std::move(frames));
}

void BM_SwitchToSubTabOf150Tiles(benchmark::State& state) {
    DSTDynamicSettingsPage page(world(), "rule", "gen", "世界规则", "世界生成");
    page.resize(1200, 640);
    page.show();
    QCoreApplication::processEvents();
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        page.selectSubTab(0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        page.selectSubTab(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        page.repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (page.tiles().size() != 150)
            state.SkipWithError("wrong tile count");
    }
    bench::reportFrames(state, std::move(frames));
}

void timeHover(benchmark::State& state, bool cached) {
    DSTDynamicSettingsPage page(world(), "rule", "gen", "世界规则", "世界生成");
    page.resize(1200, 640);
    page.selectSubTab(1);
    page.show();
    QCoreApplication::processEvents();
    DSTSettingRow* tile = page.tiles().first();
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(tile, &leave);
        tile->repaint();
        if (!cached)
            QPixmapCache::clear();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QCoreApplication::sendEvent(tile, &enter);
        tile->repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    bench::reportFrames(state, std::move(frames));
}

void BM_TileHoverFirst(benchmark::State& state) {
    timeHover(state, false);
}

void BM_TileHoverAgain(benchmark::State& state) {
    timeHover(state, true);
}

} // namespace

BENCHMARK(BM_BoardFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BoardCachedRepaint)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_PlainFill)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_SwitchToSubTabOf150Tiles)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_TileHoverFirst)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_TileHoverAgain)->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fixture f;
    g_fixture = &f;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
