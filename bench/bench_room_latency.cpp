// The room page's hot path: every member's latency to the owner arrives every 5 s, so a full room
// sends several "game_king_latency" pushes a second. Measured in one run, on a shown 1280 × 720
// card view of a 100-member room (offscreen): 1,000 pushes applied through the page's latency
// handler into the members model, each followed by the repaint it causes; beside it, rebuilding
// the card view for the same members (a new list in the model, laid out and painted).
//
//   bench_room_latency   `pushMs` (one push and its repaint) should stay under 0.5 ms and
//                        `pushPerRebuild` at most 0.05 (1/20 of `rebuildMs`)
#include "app/app_context.h"
#include "benchmark_main.h"
#include "pages/games/room_member_pushes.h"
#include "theme/theme_provider.h"
#include "widgets/game/player_card_view.h"
#include "widgets/game/room_members_model.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace orvo;

namespace {

constexpr int kMembers = 100;
constexpr int kPushes = 1000;
constexpr int kRebuilds = 20;
const QSize kWindow(1280, 720);

GameRoomUser member(int i) {
    GameRoomUser m;
    m.userId = QString::number(10000 + i);
    m.nickname = QStringLiteral("玩家%1号").arg(i);
    m.nicknameCode = QStringLiteral("0001");
    m.isRoomKing = i == 0 ? 1 : 0;
    m.virtualIp = QStringLiteral("10.147.17.%1").arg(i + 1);
    m.latency = 10 + i % 120;
    m.isDirectMode = i % 4 != 1;
    m.isOnline = true;
    return m;
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<AppContext> context;
    RoomMembersModel model;
    std::unique_ptr<PlayerCardView> view;
    QList<GameRoomUser> members;

    Fixture() {
        AppConfig config = AppConfig::defaults();
        config.dataDir = dir.path();
        context = std::make_unique<AppContext>(config);
        context->provide<ThemeProvider>(std::make_unique<ThemeProvider>(context->preferences()));
        for (int i = 0; i < kMembers; ++i)
            members.append(member(i));
        model.setMembers(members);
        PlayerViewActions actions;
        actions.canShowPlayerActions = [](const GameRoomUser& m) { return !m.isOwner(); };
        view = std::make_unique<PlayerCardView>(model, actions);
        view->resize(kWindow);
        view->show();
        settle();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

Fixture* g_fixture = nullptr;

void BM_LatencyPushesBesideRebuild(benchmark::State& state) {
    Fixture& f = *g_fixture;
    double pushMs = 0;
    double rebuildMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kPushes; ++i) {
            // Members on screen first, then across the whole room, with drifting values and now
            // and then a relayed path.
            const int target = (i * 7) % kMembers;
            const Json body{{"userId", f.members[target].userId},
                            {"latency", 5 + (i * 13) % 160},
                            {"isDirectMode", i % 5 != 0}};
            room_member_pushes::applyLatency(f.model, body);
            QCoreApplication::processEvents();
        }
        pushMs = double(timer.nsecsElapsed()) / 1e6 / kPushes;

        timer.restart();
        for (int i = 0; i < kRebuilds; ++i) {
            f.model.setMembers(f.members);
            f.view->viewport()->repaint();
            QCoreApplication::processEvents();
        }
        rebuildMs = double(timer.nsecsElapsed()) / 1e6 / kRebuilds;
    }
    state.counters["pushMs"] = pushMs;
    state.counters["rebuildMs"] = rebuildMs;
    state.counters["pushPerRebuild"] = rebuildMs > 0 ? pushMs / rebuildMs : 0;
}

} // namespace

BENCHMARK(BM_LatencyPushesBesideRebuild)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return orvo::bench::runWithFixture<QApplication>(argc, argv, g_fixture);
}
