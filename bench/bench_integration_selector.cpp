// The integration packages' chooser paging through a big game: 300 packages served ten a page on
// 127.0.0.1 by a development backend inside the benchmark, into a chooser in a 1040 × 800
// scrolling page. Measured, on the GUI thread's CPU clock (so waiting for the answer and other
// load on the machine count for nothing): one "加载更多" from the press until the new cards are
// laid out and the visible part of the page is painted, for page 2 (ten cards beside ten) and for
// page 30 (ten beside 290). The cards shown are neither laid out again nor rebuilt, so page 30
// should cost at most 1.5 times page 2 (`page30_over_page2`, the median over the iterations).
//
//   bench_integration_selector    offscreen; `page30_over_page2` ≤ 1.5
#include "app/app_context.h"
#include "bench_page_context.h"
#include "benchmark_main.h"
#include "dev_backend.h"
#include "foundation/diag.h"
#include "frame_figures.h"
#include "widgets/cloud_server/package_selector/integration_selector.h"

#include <QApplication>
#include <QScrollArea>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace orvo;

namespace {

constexpr int kPackages = 300;
constexpr int kPages = kPackages / int(IntegrationSelector::kPageSize);

Json packageJson(int i) {
    return Json{{"id", QStringLiteral("int-%1").arg(i)},
                {"integrationName", QStringLiteral("整合包 %1 号").arg(i)},
                {"introduction", QStringLiteral("精心调校的整合包，开服即玩。\n包含常用模组与优化配置。")},
                {"gameVersion", "1.20.1"},
                {"core", "server.jar"},
                {"isTest", i % 3 == 0 ? "true" : (i % 3 == 1 ? "false" : "none")},
                {"like", i % 97},
                {"step", i % 13},
                {"createTime", "2026-01-01T10:00:00"},
                {"nicknameCode", QStringLiteral("作者%1#%2").arg(i).arg(1000 + i)},
                {"headPortrait", ""}};
}

struct Fixture {
    QTemporaryDir dir;
    dev::DevBackend backend;
    std::unique_ptr<AppContext> context;
    std::vector<Json> packages;
    DiagSink quiet = setDiagSink([](const QString&) {});

    Fixture() {
        for (int i = 0; i < kPackages; ++i)
            packages.push_back(packageJson(i));
        backend.api("GET", "/cloudServerIntegration/getIntegration",
                    [this](const dev::DevRequest& r) { return dev::ok(dev::pageOf(packages, r)); });
        backend.listen(0, 0);
        AppConfig config = AppConfig::defaults();
        config.dataDir = dir.path();
        context = bench::providePageContext(config, backend);
    }
    ~Fixture() { setDiagSink(quiet); }
};

Fixture* g_fixture = nullptr;

void waitFor(const IntegrationSelector& selector, qsizetype cards) {
    while (selector.cards().size() < cards || selector.loader().isLoadingMore() ||
           selector.loader().isFirstLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

void BM_LoadMoreToPage30(benchmark::State& state) {
    std::vector<double> page2;
    std::vector<double> page30;
    std::vector<double> ratios;
    for (auto _ : state) {
        QScrollArea page;
        page.setWidgetResizable(true);
        page.resize(1040, 800);
        auto* selector = new IntegrationSelector(QStringLiteral("1"), QStringLiteral("int-0"));
        page.setWidget(selector);
        page.show();
        waitFor(*selector, IntegrationSelector::kPageSize);
        QCoreApplication::processEvents();
        double second = 0;
        double last = 0;
        for (int p = 2; p <= kPages; ++p) {
            const double start = bench::threadCpuMs();
            selector->_loadMoreIntegrations();
            waitFor(*selector, p * IntegrationSelector::kPageSize);
            QCoreApplication::processEvents(); // the layout request
            page.viewport()->repaint();
            const double cost = bench::threadCpuMs() - start;
            if (p == 2)
                second = cost;
            if (p == kPages)
                last = cost;
        }
        page2.push_back(second);
        page30.push_back(last);
        ratios.push_back(second > 0 ? last / second : 0);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    };
    state.counters["page2_cpu_ms"] = median(page2);
    state.counters["page30_cpu_ms"] = median(page30);
    state.counters["page30_over_page2"] = median(ratios);
}

} // namespace

BENCHMARK(BM_LoadMoreToPage30)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return bench::runWithFixture<QApplication>(argc, argv, g_fixture);
}
