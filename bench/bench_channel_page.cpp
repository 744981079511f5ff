// What users wait for on the channel page: a burst of pushed sub-channel counts repainting the
// open tree, and a cached server's sidebar showing after the page is made.
//
//   bench_channel_page    the benchmarks, offscreen
#include "app/app_context.h"
#include "bench_database.h"
#include "benchmark_main.h"
#include "foundation/diag.h"
#include "pages/channel/channel_page.h"
#include "pages/channel/channel_sidebar.h"
#include "providers/channel_provider.h"
#include "providers/channel_unread_provider.h"
#include "repositories/channel_repository.h"
#include "services/platform/database_provider.h"
#include "services/platform/desktop/database_service_desktop.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

Channel server(const QString& id, int groups, int sonsPerGroup) {
    Channel channel;
    channel.id = id;
    channel.createUser = QStringLiteral("10001");
    channel.name = QStringLiteral("周末开黑小分队");
    channel.isExist = true;
    channel.defaultChannel = id + QStringLiteral("-g0-s0");
    QList<ChannelGroup> list;
    for (int g = 0; g < groups; ++g) {
        ChannelGroup group{id + QStringLiteral("-g%1").arg(g), id, QStringLiteral("分组 %1").arg(g), {}};
        for (int s = 0; s < sonsPerGroup; ++s) {
            ChannelSon son;
            son.id = group.id + QStringLiteral("-s%1").arg(s);
            son.groupId = group.id;
            son.name = QStringLiteral("子频道 %1").arg(s);
            son.type = s % 4 == 3 ? QStringLiteral("voice") : QStringLiteral("text");
            son.lastMessage = QStringLiteral("今晚八点老地方集合，缺一个辅助");
            son.unreadCount = s % 3;
            son.isMuted = s == 7;
            group.channelSons.append(std::move(son));
        }
        list.append(std::move(group));
    }
    channel.channelGroups = std::move(list);
    return channel;
}

// A context with the providers and the cache on disk; requests to the backend are not served
// (the page then keeps what the cache showed).
struct Fixture {
    QTemporaryDir data{QDir::current().filePath("bench-channel-page-XXXXXX")};
    AppContext context{[this] {
        AppConfig c = AppConfig::defaults();
        c.dataDir = data.path();
        return c;
    }()};
    ChannelUnreadProvider& unread =
        context.provide<ChannelUnreadProvider>(std::make_unique<ChannelUnreadProvider>());
    ChannelProvider& channels = context.provide<ChannelProvider>(std::make_unique<ChannelProvider>());
    ChannelRepository* repository = nullptr;
    DiagSink quiet = setDiagSink([](const QString&) {});

    Fixture() {
        auto db = bench::provideSessionDatabase(context);
        repository = &context.provide<ChannelRepository>(
            std::make_unique<ChannelRepository>(db.provider, context.session()));
        QCoro::waitFor(db.service.initialize());
    }
    ~Fixture() { setDiagSink(quiet); }

    // A shown page of `channel`, once its cached copy is on screen.
    std::unique_ptr<ChannelPage> open(const Channel& channel) {
        auto page = std::make_unique<ChannelPage>(channel.id, channel.defaultChannel, new QWidget);
        page->resize(1000, 700);
        page->show();
        while (page->isLoading())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return page;
    }
};

Fixture* g_fixture = nullptr;

// One pushed count for a random sub-channel of an open tree of 20 groups of 10, until the rows
// have repainted.
void BM_UnreadNotification(benchmark::State& state) {
    Fixture& f = *g_fixture;
    const Channel channel = server(QStringLiteral("30001"), 20, 10);
    QCoro::waitFor(f.repository->saveChannel(channel));
    std::unique_ptr<ChannelPage> page = f.open(channel);
    QApplication::processEvents();
    QRandomGenerator random(7);
    for (auto _ : state) {
        const int g = random.bounded(20), s = random.bounded(10);
        f.unread.updateChannelSonUnread(channel.id, channel.id + QStringLiteral("-g%1-s%2").arg(g).arg(s),
                                        random.bounded(1, 150));
        QApplication::processEvents(); // the repaint of the changed rows
    }
}

// From the page's creation to its first painted sidebar, for a cached server of 200 sub-channels.
void BM_OpenCachedServer(benchmark::State& state) {
    Fixture& f = *g_fixture;
    const Channel channel = server(QStringLiteral("30002"), 20, 10);
    QCoro::waitFor(f.repository->saveChannel(channel));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<ChannelPage> page = f.open(channel);
        page->sidebar()->repaint();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.PauseTiming();
        page.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_UnreadNotification)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCachedServer)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return orvo::bench::runWithFixture<QApplication>(argc, argv, g_fixture);
}
