// The game settings page over a large configuration (about 5,000 settings with options and rules,
// 1 MiB of answer):
// - reading the answer into the records and writing them back, beside nlohmann's raw parse and
//   dump of the same bytes (the goal: at least half the raw rate);
// - one search keystroke over every setting, including the reset of the results model and the
//   repaint of the results list (goal: under 2 ms);
// - showing a tab of 100 fields (built, laid out, painted once), beside an empty tab (goal: under
//   16 ms).
#include "frame_figures.h"
#include "models/cloud_server/game_config.h"
#include "pages/cloud_server/server_game_settings_page.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kServer = QStringLiteral("srv-bench");

Json setting(int n) {
    static const char* kinds[] = {"input", "select", "switch", "select_box"};
    const std::string kind = kinds[n % 4];
    Json s = Json::object();
    s["id"] = "setting_" + std::to_string(n);
    s["desc"] = "第 " + std::to_string(n) + " 项的说明，决定服务器在这一方面如何运行";
    s["title"] = "设置项 " + std::to_string(n);
    s["component"] = kind;
    if (kind == "input") {
        s["defaultValue"] = std::to_string(n % 1000);
        s["rules"] = Json{{"required", true}, {"integer", true}, {"maxValue", 1000}, {"minValue", 0}};
    } else if (kind == "switch") {
        s["defaultValue"] = n % 2 ? "true" : "false";
    } else {
        s["defaultValue"] = "opt_1";
        Json options = Json::array();
        for (int i = 0; i < 5; ++i)
            options.push_back(
                Json{{"key", "opt_" + std::to_string(i)}, {"value", "选项 " + std::to_string(i)}});
        s["options"] = std::move(options);
        s["rules"] = Json{{"required", true}};
    }
    return s;
}

Json group(int id, int settings, int first) {
    Json g = Json::object();
    g["groupId"] = "group_" + std::to_string(id);
    g["groupName"] = "分组 " + std::to_string(id);
    g["settings"] = Json::array();
    for (int i = 0; i < settings; ++i)
        g["settings"].push_back(setting(first + i));
    return g;
}

Json configOf(Json groups) {
    return Json{{"configId", "server_properties"},
                {"configName", "server.properties"},
                {"configPath", "/server.properties"},
                {"config", std::move(groups)}};
}

// 50 groups of 100 settings.
Json largeAnswer() {
    Json groups = Json::array();
    for (int g = 0; g < 50; ++g)
        groups.push_back(group(g, 100, g * 100));
    return Json::array({configOf(std::move(groups))});
}

// A tab of 100 fields and two empty ones.
Json tabAnswer() {
    Json groups = Json::array({group(0, 100, 0), group(1, 0, 0), group(2, 0, 0)});
    return Json::array({configOf(std::move(groups))});
}

struct Fixture {
    TestContext ctx;
    FakeBackend backend;
    Json answer = largeAnswer();
    QByteArray bytes = dumpJson(answer);
    QList<GameConfig> records = GameConfig::listFromJson(answer);
    Json written = [this] {
        Json list = Json::array();
        for (const GameConfig& config : records)
            list.push_back(config.toJson());
        return list;
    }();

    Fixture() { provideApiServices(ctx.context(), backend); }

    std::unique_ptr<ServerGameSettingsPage> openPage(const Json& configs) {
        backend.setAnswer(QStringLiteral("/cloudServerSetting/getGameConfig/") + kServer,
                          FakeAnswer::ok(configs));
        auto page = std::make_unique<ServerGameSettingsPage>(kServer);
        page->resize(1100, 760);
        page->show();
        waitUntil([&] { return page->view() != ServerGameSettingsPage::View::Loading; },
                  std::chrono::seconds(30));
        QCoreApplication::processEvents();
        return page;
    }
};

Fixture* g_fixture = nullptr;

void BM_ReadAnswer(benchmark::State& state) {
    for (auto _ : state) {
        QList<GameConfig> configs = GameConfig::listFromJson(parseJson(g_fixture->bytes));
        benchmark::DoNotOptimize(configs);
    }
    state.SetBytesProcessed(state.iterations() * g_fixture->bytes.size());
}

void BM_NlohmannRawParse(benchmark::State& state) {
    const QByteArray& bytes = g_fixture->bytes;
    for (auto _ : state) {
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd());
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_WriteAnswer(benchmark::State& state) {
    for (auto _ : state) {
        QByteArray out = GameConfig::listToJson(g_fixture->records);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * g_fixture->bytes.size());
}

void BM_NlohmannRawDump(benchmark::State& state) {
    for (auto _ : state) {
        std::string out = g_fixture->written.dump();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * g_fixture->bytes.size());
}

// Alternating queries: each keystroke changes the text, so each one searches and resets the model.
void BM_SearchKeystroke(benchmark::State& state) {
    std::unique_ptr<ServerGameSettingsPage> page = g_fixture->openPage(g_fixture->answer);
    if (page->groups().size() != 50) {
        state.SkipWithError("the page did not load");
        return;
    }
    page->toggleSearch();
    QCoreApplication::processEvents();
    const QStringList queries{QStringLiteral("设置项 12"), QStringLiteral("说明"), QStringLiteral("项 4"),
                              QStringLiteral("zz")};
    std::vector<double> frames;
    int n = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        page->searchInput()->setText(queries[n++ % queries.size()]);
        page->resultsView()->viewport()->repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    bench::reportFrames(state, std::move(frames));
}

void timeTab(benchmark::State& state, int shown, int away) {
    std::unique_ptr<ServerGameSettingsPage> page = g_fixture->openPage(tabAnswer());
    if (page->groups().size() != 3) {
        state.SkipWithError("the page did not load");
        return;
    }
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        page->selectTab(away);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        page->selectTab(shown);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        page->repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    bench::reportFrames(state, std::move(frames));
}

void BM_ShowTabOf100Fields(benchmark::State& state) {
    timeTab(state, 0, 1);
}

void BM_ShowEmptyTab(benchmark::State& state) {
    timeTab(state, 1, 2);
}

} // namespace

BENCHMARK(BM_ReadAnswer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannRawParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteAnswer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannRawDump)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ShowTabOf100Fields)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_ShowEmptyTab)->Unit(benchmark::kMillisecond)->Iterations(30);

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
