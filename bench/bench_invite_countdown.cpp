// The once-a-second countdown of the invitation settings page: one tick (the current time read
// again, then the repaint of the expiry cells that are on screen, flushed as the event loop would)
// with 2,000 invitation codes loaded beside the same tick with 20, in one run. The codes are served
// 20 a page on 127.0.0.1 by a backend inside the benchmark and loaded page by page as a user
// scrolling to the end would.
//
//   bench_invite_countdown    offscreen; the 2,000-code tick should cost at most 1.5 times the
//                             20-code tick and stay under 2 ms
#include "app/app_context.h"
#include "bench_page_context.h"
#include "benchmark_main.h"
#include "dev_backend.h"
#include "foundation/diag.h"
#include "widgets/channel/invite_settings_page.h"
#include "widgets/table/common_table.h"

#include <QApplication>
#include <QDateTime>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

const QSize kPage(1000, 640);

Json inviteJson(qint64 i) {
    const QDateTime now = QDateTime::currentDateTime();
    return Json{{"id", QStringLiteral("inv-%1").arg(i)},
                {"channelId", "bench"},
                {"code", QStringLiteral("OV%1").arg(100000 + i)},
                {"expireTime", now.addSecs(60 + i * 97).toString(Qt::ISODate)},
                {"acceptNum", i % 13},
                {"disabled", i % 9 == 4},
                {"createTime", now.addSecs(-3600).toString(Qt::ISODate)},
                {"userId", "10002"},
                {"nickname", QStringLiteral("邀请人%1").arg(i % 40)},
                {"nicknameCode", "2048"},
                {"headPortrait", ""},
                {"channelSonName", i % 2 ? "开黑语音" : "大厅"},
                {"channelSonType", i % 2 ? "voice" : "text"}};
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<AppContext> context;
    dev::DevBackend backend;
    DiagSink quiet = setDiagSink([](const QString&) {});
    std::unique_ptr<InviteSettingsPage> few;
    std::unique_ptr<InviteSettingsPage> many;

    Fixture() {
        AppConfig config = AppConfig::defaults();
        config.dataDir = dir.path();
        // The channel id is the number of codes the server holds.
        backend.api("GET", "/channelInvite/getInviteList", [](const dev::DevRequest& r) {
            const qint64 codes = r.queryValue("channelId").toLongLong();
            const qint64 page = std::max<qint64>(1, r.queryValue("currentPage").toLongLong());
            const qint64 size = std::max<qint64>(1, r.queryValue("pageSize").toLongLong());
            Json list = Json::array();
            for (qint64 i = (page - 1) * size; i < std::min(codes, page * size); ++i)
                list.push_back(inviteJson(i));
            const qint64 pages = (codes + size - 1) / size;
            return dev::ok(Json{{"list", list}, {"isNested", page < pages}, {"totalPages", pages}});
        });
        backend.listen(0, 0);
        context = bench::providePageContext(config, backend);
        few = open(20);
        many = open(2000);
    }
    ~Fixture() { setDiagSink(quiet); }

    std::unique_ptr<InviteSettingsPage> open(int codes) {
        auto page = std::make_unique<InviteSettingsPage>(QString::number(codes));
        page->resize(kPage);
        page->show();
        page->countdownTimer().stop(); // the benchmark ticks
        QScrollBar* bar = page->table()->listView()->verticalScrollBar();
        while (page->invites().size() < codes || page->table()->isLoadingMore()) {
            bar->setValue(bar->maximum());
            if (page->invites().size() < codes && !page->table()->isLoadingMore())
                emit page->table()->loadMore();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        bar->setValue(bar->maximum() / 2);
        settle();
        return page;
    }
    static void settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

Fixture* g_fixture = nullptr;

void tickOf(benchmark::State& state, InviteSettingsPage& page) {
    state.counters["codes"] = double(page.invites().size());
    for (auto _ : state) {
        page.tick();
        // What the event loop does next: the dirty cells are painted and flushed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}

void BM_CountdownTick20(benchmark::State& state) {
    tickOf(state, *g_fixture->few);
}
void BM_CountdownTick2000(benchmark::State& state) {
    tickOf(state, *g_fixture->many);
}

} // namespace

BENCHMARK(BM_CountdownTick20)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_CountdownTick2000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv) {
    return orvo::bench::runWithFixture<QApplication>(argc, argv, g_fixture);
}
