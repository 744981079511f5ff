// The conversation cache writes its whole list at once. Compares 10,000 rows in one transaction
// with the same rows inserted one by one (each its own transaction), on a real disk folder.
#include "app/app_context.h"
#include "benchmark_main.h"
#include "services/platform/desktop/database_service_desktop.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

constexpr int rowCount = 10000;

QList<QVariantMap> conversationRows() {
    QList<QVariantMap> rows;
    rows.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        rows.push_back({{"id", QString::number(1839470000000000000LL + i)},
                        {"type", i % 5 == 0 ? "group" : "friend"},
                        {"lastMessage", QStringLiteral("今晚开黑吗？第 %1 条").arg(i)},
                        {"lastTime", "2026-01-15T20:31:07"},
                        {"userId", QString::number(10000 + i)},
                        {"title", QStringLiteral("好友 %1").arg(i)},
                        {"picture", "https://cdn.orvo.gg/avatar/3f9c2b.png"},
                        {"userNum", i % 5 == 0 ? "6" : "2"},
                        {"online", i % 3 == 0 ? 1 : 0}});
    }
    return rows;
}

template <typename T> T await(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}
void await(QCoro::Task<> task) {
    QCoro::waitFor(std::move(task));
}

struct Fixture {
    // Beside the build, on the same kind of disk as a user's temporary folder.
    QTemporaryDir data{QDir::current().filePath("bench-sqlite-XXXXXX")};
    AppContext context{[this] {
        AppConfig c = AppConfig::defaults();
        c.dataDir = data.path();
        return c;
    }()};
    DatabaseServiceDesktop db{context};
    Fixture() { db.setSessionSource(SessionSource::fixed(QStringLiteral("t"), QStringLiteral("10001"))); }
};

void BM_BatchInsertVersusSingleInserts(benchmark::State& state) {
    Fixture f;
    const QList<QVariantMap> rows = conversationRows();
    double batchSeconds = 0;
    double singleSeconds = 0;
    for (auto _ : state) {
        await(f.db.deleteRows("friend_session", {}, {}));
        QElapsedTimer timer;
        timer.start();
        await(f.db.batchInsert("friend_session", rows));
        batchSeconds += timer.nsecsElapsed() / 1e9;

        await(f.db.deleteRows("friend_session", {}, {}));
        timer.restart();
        for (const QVariantMap& row : rows)
            await(f.db.insert("friend_session", row));
        singleSeconds += timer.nsecsElapsed() / 1e9;
    }
    const double n = static_cast<double>(state.iterations()) * rowCount;
    state.counters["batch_rows/s"] = n / batchSeconds;
    state.counters["single_rows/s"] = n / singleSeconds;
    state.counters["speedup"] = singleSeconds / batchSeconds;
}

void BM_BatchInsert(benchmark::State& state) {
    Fixture f;
    const QList<QVariantMap> rows = conversationRows();
    for (auto _ : state) {
        state.PauseTiming();
        await(f.db.deleteRows("friend_session", {}, {}));
        state.ResumeTiming();
        await(f.db.batchInsert("friend_session", rows));
    }
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * rowCount, benchmark::Counter::kIsRate);
}

} // namespace

// Goals: at least 100,000 rows/s batched, and at least 50 times the rate of single inserts.
BENCHMARK(BM_BatchInsertVersusSingleInserts)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchInsert)->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return orvo::bench::runWithCoreApplication(argc, argv);
}
