// The member panel of a big server as users meet it: 5,000 members (a third online, most holding
// one to three of the server's 20 roles in single colours, two-colour gradients and the default
// colour, some playing something) served 50 a page on 127.0.0.1 by a backend inside the
// benchmark, their avatars by the development backend's program beside it (so the pictures it
// keeps are not counted as the panel's), into a 240 × 720 panel. Measured:
//   - the last page arriving: the regrouping of all 5,000 members into sections and the relayout
//     and repaint of the list (`regroup_ms` mean and worst);
//   - one full scroll pass from the top to the end of the list, a frame every 50 px, each frame
//     the scroll step and the repaint (avatars arriving between frames are handled untimed, as the
//     event loop does between frames);
//   - the resident memory the loaded panel adds beside an empty one in the same run, after a full
//     pass has loaded every avatar (the image cache keeps them within its bounds), read after the
//     allocator's free memory has gone back to the system (malloc_trim).
//
//   bench_member_list    offscreen; `regroup_worst_ms` and every frame (`worstFrameMs`) should
//                        stay under 16 ms, `added_MiB` under 20 MB (19.1 MiB)
#include "app/app_context.h"
#include "bench_page_context.h"
#include "benchmark_main.h"
#include "dev_backend.h"
#include "dev_backend_process.h"
#include "foundation/diag.h"
#include "frame_figures.h"
#include "services/api_service.h"
#include "theme/pixel_font.h"
#include "utils/image_loader.h"
#include "widgets/channel/member_list.h"
#include "widgets/channel/member_list_model.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace orvo;
using orvo::bench::residentBytes;

namespace {

constexpr int kMembers = 5000;
constexpr int kRoles = 20;
constexpr int kStep = 50;
const QString kServer = QStringLiteral("30001");

uint mixed(uint x) {
    x *= 2654435761u;
    x ^= x >> 15;
    return x * 2246822519u;
}

Json rolesJson() {
    const char* const colours[] = {"#FFB74DFF", "#4FC3F7FF", "#FF6B6BFF,#7986CBFF",
                                   "#DEFAULT",  "#81C784FF", "#BA68C8FF,#4DD0E1FF"};
    Json roles = Json::array();
    for (int r = 0; r < kRoles; ++r) {
        const QString colour = QString::fromLatin1(colours[r % std::size(colours)]);
        roles.push_back(Json{{"id", QStringLiteral("role-%1").arg(r)},
                             {"roleName", QStringLiteral("角色%1").arg(r + 1)},
                             {"roleColor", colour},
                             {"roleMark", r == kRoles - 1 ? Json("all") : Json("custom")},
                             {"roleColorType", colour.contains(u',') ? "gradient" : "single"}});
    }
    return roles;
}

Json memberJson(int i, const QString& media) {
    const uint r = mixed(uint(i));
    const QString id = QStringLiteral("cu-%1").arg(i);
    const QString userId = QString::number(500000 + i);
    Json held = Json::array();
    for (uint k = 0; k < r % 4; ++k) {
        const QString roleId = QStringLiteral("role-%1").arg(mixed(r + k) % kRoles);
        held.push_back(
            Json{{"id", id + "-" + roleId},
                 {"channelUserId", id},
                 {"roleId", roleId},
                 {"channelRole", Json{{"id", roleId}, {"roleName", "角色"}, {"roleMark", "custom"}}}});
    }
    const bool online = r % 3 == 0;
    return Json{
        {"id", id},
        {"channelId", kServer},
        {"userId", userId},
        {"isCreate", i == 0},
        {"user", Json{{"id", userId},
                      {"nickname", QStringLiteral("玩家%1号").arg(i)},
                      {"nicknameCode", QStringLiteral("玩家%1号#%2").arg(i).arg(r % 10000)},
                      {"headPortrait", QStringLiteral("%1/dev/media/avatar/m%2.png").arg(media).arg(i)}}},
        {"channelUserRoles", held},
        {"online", online},
        {"channelUserProcess", online && r % 5 < 2 ? Json("正在玩 我的世界") : Json(nullptr)}};
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<AppContext> context;
    bench::DevBackendProcess media;
    dev::DevBackend backend;
    ApiService* api = nullptr;
    DiagSink quiet = setDiagSink([](const QString&) {});
    qint64 emptyPanelBytes = 0;
    qint64 loadedPanelBytes = 0; // every page, before the avatars
    std::unique_ptr<MemberList> panel;

    Fixture() {
        AppConfig config = AppConfig::defaults();
        config.dataDir = dir.path();
        if (!media.start())
            qFatal("bench_member_list: %s", qPrintable(media.error()));
        // Every other server is empty.
        backend.api("GET", "/channelRole/getChannelRoles/:id", [](const dev::DevRequest& r) {
            return dev::ok(r.params.value("id") == kServer ? rolesJson() : Json::array());
        });
        backend.api("GET", "/channelUser/getChannelUser", [this](const dev::DevRequest& r) {
            const qint64 members = r.queryValue("channelId") == kServer ? kMembers : 0;
            const qint64 page = std::max<qint64>(1, r.queryValue("currentPage").toLongLong());
            const qint64 size = std::max<qint64>(1, r.queryValue("pageSize").toLongLong());
            Json list = Json::array();
            for (qint64 i = (page - 1) * size; i < std::min(members, page * size); ++i)
                list.push_back(memberJson(int(i), media.webHost()));
            const qint64 pages = (members + size - 1) / size;
            return dev::ok(Json{
                {"list", list}, {"isNested", page < pages}, {"totalCount", members}, {"totalPages", pages}});
        });
        backend.listen(0, 0);
        context = bench::providePageContext(config, backend);
        api = &context->get<ApiService>();

        // The fonts are loaded before the empty panel is measured: the first text of any page
        // loads them, not the members.
        QImage warm(MemberList::kWidth, 50, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&warm);
        for (const QFont& font : {pixelFont(12), pixelFont(12, QFont::Medium), pixelFont(14)}) {
            painter.setFont(font);
            painter.drawText(warm.rect(), QStringLiteral("玩家0123456789号角色在线离线正在玩我的世界()"));
        }
        painter.end();

        // The empty panel first, then the same panel of the big server, every page loaded.
        panel = std::make_unique<MemberList>(*api, QStringLiteral("30000"));
        panel->resize(MemberList::kWidth, 720);
        panel->show();
        while (panel->isInitialLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        settle();
        emptyPanelBytes = residentBytes();
        panel->setChannelId(kServer);
        QScrollBar* bar = panel->listView()->verticalScrollBar();
        while (panel->isInitialLoading() || panel->hasMore()) {
            bar->setValue(bar->maximum());
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        settle();
        loadedPanelBytes = residentBytes();
    }
    ~Fixture() { setDiagSink(quiet); }

    void settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

Fixture* g_fixture = nullptr;

// What the panel does when the last page has arrived: the sections of all members worked out
// again, the list laid out and painted.
void BM_RegroupAfterLastPage(benchmark::State& state) {
    Fixture& f = *g_fixture;
    QListView* view = f.panel->listView();
    const QList<ChannelUser> users = f.panel->users();
    const QList<ChannelRole> roles = f.panel->roles();
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        f.panel->model()->setMembers(users, roles, false);
        view->doItemsLayout();
        view->viewport()->repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    state.counters["members"] = double(users.size());
    state.counters["rows"] = double(f.panel->model()->rowCount());
    state.counters["regroup_worst_ms"] = times.empty() ? 0 : times.back();
}

// One pass from the top to the end of the list.
void BM_FullScrollPass(benchmark::State& state) {
    Fixture& f = *g_fixture;
    bench::timeScrollPass(state, f.panel->listView()->verticalScrollBar(), f.panel->listView()->viewport(),
                          kStep);
}

// What the loaded panel adds beside the empty one, after a pass that has loaded every avatar.
void BM_ResidentMemory(benchmark::State& state) {
    Fixture& f = *g_fixture;
    QScrollBar* bar = f.panel->listView()->verticalScrollBar();
    qint64 added = 0;
    for (auto _ : state) {
        for (int y = 0; y <= bar->maximum(); y += kStep) {
            bar->setValue(y);
            f.panel->listView()->viewport()->repaint();
            f.settle();
        }
        added = residentBytes() - f.emptyPanelBytes;
    }
    constexpr double kMiB = 1024.0 * 1024.0;
    state.counters["added_MiB"] = double(added) / kMiB;
    state.counters["members_MiB"] = double(f.loadedPanelBytes - f.emptyPanelBytes) / kMiB;
    state.counters["imageCache_MiB"] = double(ImageLoader::instance().cachedImageBytes()) / kMiB;
    state.counters["encodedCache_MiB"] = double(ImageLoader::instance().cachedEncodedBytes()) / kMiB;
    ImageLoader::instance().clear();
    f.settle();
    state.counters["afterCacheClear_MiB"] = double(residentBytes() - f.emptyPanelBytes) / kMiB;
}

} // namespace

BENCHMARK(BM_RegroupAfterLastPage)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FullScrollPass)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return orvo::bench::runWithFixture<QApplication>(argc, argv, g_fixture);
}
