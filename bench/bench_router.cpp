// Matching and switching locations through the client's route table.
#include "foundation/router/route_match.h"
#include "foundation/router/router.h"
#include "routes/app_route.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

// A signed-in session, without the session service: only the login pages redirect.
std::optional<QString> signedInGuard(const RouteState& s) {
    if (s.path == u"/login")
        return QStringLiteral("/friend/friend-info/online");
    return std::nullopt;
}

// 10,000 locations across the whole table, redirects and unknown locations included.
std::vector<QString> locations() {
    const char* const shapes[] = {
        "/",
        "/friend/friend-info/online",
        "/friend/friend-info/all",
        "/friend/session-item/%1",
        "/friend/friend-info",
        "/hot-channel",
        "/cloud-server/select-game",
        "/cloud-server/select-package/%1/name",
        "/cloud-server/manage/%1",
        "/cloud-server/manage/%1/files",
        "/cloud-server/manage/%1/renewal",
        "/games/hot-game",
        "/games/%1",
        "/games/rooms/%1",
        "/games/room-detail/%1",
        "/channel/%1/%1",
        "/channel/%1",
        "/store",
        "/invite/%1",
        "/nowhere/%1",
    };
    std::vector<QString> out;
    out.reserve(10000);
    for (int i = 0; out.size() < 10000; ++i)
        for (const char* shape : shapes)
            out.push_back(QString::fromUtf8(shape).replace(QStringLiteral("%1"), QString::number(i)));
    out.resize(10000);
    return out;
}

void BM_MatchLocation(benchmark::State& state) {
    const std::vector<Route> routes = appRoutes();
    const std::vector<QString> all = locations();
    std::size_t i = 0;
    for (auto _ : state) {
        RouteMatch m = resolveLocation(routes, &signedInGuard, all[i], {}, 5);
        benchmark::DoNotOptimize(m);
        i = (i + 1) % all.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchLocation);

// One navigation of a shown router: resolve, then rebuild what changed.
void BM_SwitchLocation(benchmark::State& state) {
    Router router(appRoutes(), &signedInGuard);
    std::unique_ptr<QWidget> view(router.createView());
    view->resize(1280, 720);
    const std::vector<QString> all = locations();
    std::size_t i = 0;
    for (auto _ : state) {
        router.go(all[i]);
        i = (i + 1) % all.size();
        if (i % 64 == 0)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SwitchLocation)->Iterations(10000);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
