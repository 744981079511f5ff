// The online-play session's questions before a join (firewall, elevation), the leave (also one
// that overtakes a join), and the room's push messages while the user is in the room.
#include "app/app_session_hooks.h"
#include "foundation/async.h"
#include "games/online_session_fixture.h"
#include "os/firewall_profiles.h"
#include "services/game/texts.h"
#include "support/act_when.h"
#include "support/diag_capture.h"

#include <QTest>
#include <QTimer>
#include <functional>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kExitPath = QStringLiteral("/gameRoomUsers/exitRoom");

QString pushFrame(const char* type, const Json& body) {
    return QString::fromUtf8(dumpJson(Json{{"type", type}, {"body", body}}));
}

} // namespace

class OnlineLeaveTest : public OnlineSessionFixture {
protected:
    void joinRoom() {
        ASSERT_TRUE(runTask(join(), std::chrono::seconds(20)));
        ASSERT_TRUE(waitUntil([&] { return navigator.locations.size() == 1; }));
    }
    // The session is empty again after a leave.
    void expectIdle() {
        // A leave that overtook a join may have asked a node that was ending at that moment: that
        // request fails only at its deadline, and the leave goes on after it.
        EXPECT_TRUE(waitUntil([&] { return service->state() == GameOnlineService::State::Idle; },
                              timings.localRequest + std::chrono::seconds(10)));
        EXPECT_FALSE(service->gameRoomId());
        EXPECT_FALSE(service->node().primaryPort());
        EXPECT_FALSE(service->forceTcpRelay());
        EXPECT_FALSE(room.isInRoom());
        EXPECT_EQ(push->listenerCount(QStringLiteral("game_dissolution_room")), 0);
    }
    bool adapterRemovalStarted() const {
        return std::any_of(runner.calls.begin(), runner.calls.end(), [](const FakeProcessRunner::Call& c) {
            return c.started && c.arguments == QStringList{QStringLiteral("-D")};
        });
    }
};

TEST_F(OnlineLeaveTest, ALeaveEndsTheNodeExitsTheRoomAndResetsEverything) {
    joinRoom();
    EXPECT_EQ(push->listenerCount(QStringLiteral("game_dissolution_room")), 1);
    runTask(service->dispose());
    EXPECT_EQ(fake->api().requests().back().method, "DELETE");
    EXPECT_FALSE(nodeRunning());
    EXPECT_EQ(backend.count(kExitPath), 1);
    EXPECT_TRUE(adapterRemovalStarted());
    EXPECT_TRUE(commands->calls.contains(QStringLiteral("killAll WinIPBroadcast.exe")));
    expectIdle();
    // No report after the leave.
    const size_t reports = latencyReports().size();
    QTest::qWait(60);
    EXPECT_EQ(latencyReports().size(), reports);
}

TEST_F(OnlineLeaveTest, AFailingStepSkipsNoneOfTheOthers) {
    joinRoom();
    fake->api().setAnswer(QStringLiteral("/status"), dev::ScriptedNodeAnswer{500, "{}"});
    commands->killError = "taskkill missing";
    backend.setAnswer(kExitPath, FakeAnswer::envelope(500, QStringLiteral("房间服务繁忙")));
    DiagCapture diag;
    runTask(service->dispose());
    // A silent node is still ended by its id, but no network is left on it.
    EXPECT_FALSE(nodeRunning());
    EXPECT_NE(fake->api().requests().back().method, "DELETE");
    EXPECT_TRUE(diag.contains(texts::kForwarderStopFailed));
    EXPECT_EQ(backend.count(kExitPath), 1);
    EXPECT_TRUE(adapterRemovalStarted());
    expectIdle();
}

TEST_F(OnlineLeaveTest, ALeaveDuringALeaveWaitsForItAndExitsOnce) {
    joinRoom();
    backend.setAnswer(kExitPath, FakeAnswer::okWithoutBody().heldBack());
    QCoro::Task<> first = service->dispose();
    QCoro::Task<> second = service->dispose();
    EXPECT_FALSE(runTask(service->initialize(kRoomId, roomNode(), kNwid, std::nullopt)))
        << "no join while a leave runs";
    EXPECT_EQ(loadingPage(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    backend.releaseHeld();
    runTask(std::move(first));
    runTask(std::move(second));
    EXPECT_EQ(backend.count(kExitPath), 1);
    expectIdle();
}

// A leave that begins while a step runs: the join answers false without a dialog, its overlay
// closes and no node it started keeps running.
class OvertakenJoinTest : public OnlineLeaveTest, public ::testing::WithParamInterface<QString> {};

TEST_P(OvertakenJoinTest, TheJoinEndsSilently) {
    commands->pings.clear(); // the owner link step waits
    QPointer<GameOnlineService> session(service);
    QObject::connect(&progress, &JoinProgress::currentOperationMessageChanged, service,
                     [this, session](const QString& text) {
                         if (text == GetParam())
                             QTimer::singleShot(0, service, [session] {
                                 if (session)
                                     fireAndForget(session->dispose(), QStringLiteral("leave"));
                             });
                     });
    EXPECT_FALSE(runTask(join(), std::chrono::seconds(20)));
    expectIdle();
    EXPECT_EQ(loadingPage(), nullptr);
    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_FALSE(nodeRunning());
    EXPECT_TRUE(navigator.locations.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Steps, OvertakenJoinTest,
                         ::testing::Values(texts::kStepStartNode, texts::kStepJoinRoom, texts::kStepAddress,
                                           texts::kStepOwnerLink));

TEST_F(OnlineLeaveTest, ASecondJoinWhileOneRunsIsRefused) {
    commands->pings.clear();
    QCoro::Task<bool> first = join();
    ASSERT_TRUE(waitUntil([&] { return messages.contains(texts::kStepOwnerLink); }));
    EXPECT_FALSE(runTask(join()));
    EXPECT_EQ(fake->starts(), 1);
    runTask(service->dispose());
    EXPECT_FALSE(runTask(std::move(first)));
}

struct FirewallCase {
    const char* name;
    std::vector<int> profiles;  // EnableFirewall per profile; -1: the key does not open
    std::optional<bool> answer; // the dialog's answer; none: no dialog expected
};

class FirewallTest : public OnlineLeaveTest, public ::testing::WithParamInterface<FirewallCase> {};

TEST_P(FirewallTest, TheUserIsAskedOnlyWhenAProfileIsOnAndTheJoinGoesOn) {
    const auto& keys = os::FirewallProfiles::systemProfileKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (GetParam().profiles[i] < 0)
            registry.refuseOpen.insert(keys[i]);
        else
            registry.setInteger(RegistryHive::LocalMachine, keys[i], L"EnableFirewall",
                                std::uint32_t(GetParam().profiles[i]));
    }
    bool asked = false;
    ActWhen answer([&] { return dialogTitles().contains(texts::kFirewallTitle); },
                   [&] {
                       asked = true;
                       ConfirmDialog* dialog = dialogs().back();
                       EXPECT_EQ(contentOf(dialog), texts::kFirewallBody);
                       if (GetParam().answer.value_or(false))
                           dialog->confirm();
                       else
                           dialog->cancel();
                   });
    EXPECT_TRUE(runTask(join(), std::chrono::seconds(20)));
    EXPECT_EQ(asked, GetParam().answer.has_value());
    EXPECT_EQ(commands->calls.count(QStringLiteral("disableFirewall")),
              GetParam().answer.value_or(false) ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Profiles, FirewallTest,
                         ::testing::Values(FirewallCase{"AllOff", {0, 0, 0}, std::nullopt},
                                           FirewallCase{"OneOnConfirmed", {0, 1, 0}, true},
                                           FirewallCase{"OneOnDeclined", {1, 0, 0}, false},
                                           FirewallCase{"OneDoesNotOpen", {1, -1, 1}, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineLeaveTest, WithoutElevationOnlyTheQuestionShowsAndConfirmRestartsAfterTheLeave) {
    elevation.elevation = os::ElevationState::NotElevated;
    EXPECT_FALSE(runTask(join()));
    EXPECT_EQ(loadingPage(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialogTitles() == QStringList{texts::kPermissionTitle}; }));
    EXPECT_EQ(fake->starts(), 0);

    dialogs().back()->cancel();
    QTest::qWait(20);
    EXPECT_EQ(elevatedRestarts, 0);
    EXPECT_EQ(backend.count(kExitPath), 0);

    EXPECT_FALSE(runTask(join()));
    ASSERT_TRUE(waitUntil([&] { return dialogs().size() == 1; }));
    dialogs().back()->confirm();
    ASSERT_TRUE(waitUntil([&] { return elevatedRestarts == 1; }));
    EXPECT_EQ(backend.count(kExitPath), 1) << "the leave comes first";
}

TEST_F(OnlineLeaveTest, NoNotionOfElevationGoesOnAsElevated) {
    elevation.elevation = os::ElevationState::NotApplicable;
    EXPECT_TRUE(runTask(join(), std::chrono::seconds(20)));
}

TEST_F(OnlineLeaveTest, PushesForAnotherRoomAreIgnored) {
    joinRoom();
    const Json other{{"gameRoomId", "r-1"}, {"gameId", "1"}, {"virtualIp", "10.0.0.9"}, {"userId", "7"}};
    pushServer.sendText(pushFrame("game_dissolution_room", other));
    pushServer.sendText(pushFrame("game_user_kick_out", other));
    pushServer.sendText(pushFrame("game_king_transfer", other));
    QTest::qWait(80);
    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_EQ(backend.count(kExitPath), 0);
    EXPECT_EQ(navigator.locations.size(), 1);
}

TEST_F(OnlineLeaveTest, DissolutionShowsTheNoticeGoesToHotGamesAndLeaves) {
    joinRoom();
    pushServer.sendText(pushFrame("game_dissolution_room", Json{{"gameRoomId", "r-77"}}));
    ASSERT_TRUE(waitUntil([&] { return backend.count(kExitPath) == 1; }));
    EXPECT_EQ(dialogTitles(), QStringList{texts::kDissolvedTitle});
    EXPECT_EQ(navigator.locations.back(), QStringLiteral("/games/hot-game"));
    EXPECT_EQ(navigator.extras.back().toMap().value(QStringLiteral("className")), texts::kHotGamesName);
    expectIdle();
}

TEST_F(OnlineLeaveTest, KickGoesToTheGamesRoomsAndLeaves) {
    joinRoom();
    pushServer.sendText(
        pushFrame("game_user_kick_out", Json{{"gameRoomId", 0}, {"gameId", 1}, {"gameTitle", "我的世界"}}));
    QTest::qWait(30);
    EXPECT_EQ(backend.count(kExitPath), 0) << "the room id is compared as text";
    pushServer.sendText(pushFrame("game_user_kick_out",
                                  Json{{"gameRoomId", "r-77"}, {"gameId", 1}, {"gameTitle", "我的世界"}}));
    ASSERT_TRUE(waitUntil([&] { return backend.count(kExitPath) == 1; }));
    EXPECT_EQ(dialogTitles(), QStringList{texts::kKickedTitle});
    EXPECT_EQ(navigator.locations.back(), QStringLiteral("/games/rooms/1"));
    const QVariantMap extra = navigator.extras.back().toMap();
    EXPECT_EQ(extra.value(QStringLiteral("gameTitle")), QStringLiteral("我的世界"));
    EXPECT_EQ(extra.value(QStringLiteral("gameClassId")), QStringLiteral("hot-game"));
    EXPECT_EQ(extra.value(QStringLiteral("gameClassName")), texts::kHotGamesName);
    expectIdle();
}

TEST_F(OnlineLeaveTest, AnOwnerChangeToTheUserShowsTheNoticeAfterTheNewOwnerAnswers) {
    joinRoom();
    const QString newOwner = QStringLiteral("10.147.17.9");
    pushServer.sendText(
        pushFrame("game_king_transfer",
                  Json{{"gameRoomId", "r-77"}, {"virtualIp", newOwner}, {"zeroUid", "a0"}, {"userId", "7"}}));
    ASSERT_TRUE(waitUntil([&] { return commands->calls.count(QStringLiteral("pingIp ") + newOwner) >= 2; }));
    EXPECT_TRUE(dialogs().isEmpty());
    commands->pings.insert(newOwner, 11);
    ASSERT_TRUE(waitUntil([&] { return dialogTitles() == QStringList{texts::kOwnerChangedTitle}; }));
    EXPECT_EQ(navigator.locations.size(), 2);
    EXPECT_TRUE(room.isInRoom());
}

TEST_F(OnlineLeaveTest, AnOwnerChangeToSomebodyElseShowsNothing) {
    joinRoom();
    pushServer.sendText(
        pushFrame("game_king_transfer",
                  Json{{"gameRoomId", "r-77"}, {"virtualIp", kOwnerIp}, {"zeroUid", "a0"}, {"userId", "8"}}));
    ASSERT_TRUE(waitUntil([&] { return navigator.locations.size() == 2; }));
    QTest::qWait(30);
    EXPECT_TRUE(dialogs().isEmpty());
}

// An owner change while the join waits for the owner's first answer: the join waits for the new
// owner's machine instead, and answers true only once that one answered.
TEST_F(OnlineLeaveTest, AnOwnerChangeDuringAJoinWaitsForTheNewOwner) {
    const QString newOwner = QStringLiteral("10.147.17.9");
    struct Case {
        const char* name;
        bool answers; // the new owner's machine answers
    } cases[] = {{"the new owner answers", true}, {"the new owner never answers", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        commands->pings.clear(); // the first owner never answers
        if (c.answers)
            commands->pings.insert(newOwner, 11);
        timings.ownerConnectLimit = c.answers ? std::chrono::seconds(30) : std::chrono::milliseconds(1500);
        make();
        backend.clearLog();
        QCoro::Task<bool> joining = join();
        ASSERT_TRUE(
            waitUntil([&] { return commands->calls.contains(QStringLiteral("pingIp ") + kOwnerIp); }));
        pushServer.sendText(pushFrame(
            "game_king_transfer",
            Json{{"gameRoomId", "r-77"}, {"virtualIp", newOwner}, {"zeroUid", "a0"}, {"userId", "8"}}));
        EXPECT_EQ(runTask(std::move(joining), std::chrono::seconds(20)), c.answers);
        EXPECT_EQ(room.isInRoom(), c.answers);
        if (c.answers) {
            EXPECT_EQ(room.roomId(), kRoomId);
            EXPECT_EQ(loadingPage(), nullptr);
            EXPECT_EQ(relaySockets->listens, 1) << "the relay runs for the room's game";
            EXPECT_TRUE(waitUntil([&] { return !navigator.locations.isEmpty(); }));
        } else {
            EXPECT_TRUE(waitUntil([&] { return dialogTitles().contains(texts::kJoinFailedTitle); }));
            EXPECT_EQ(loadingPage(), nullptr);
            for (ConfirmDialog* dialog : dialogs())
                dialog->confirm();
        }
        runTask(service->dispose());
        expectIdle();
        navigator.locations.clear();
    }
}

// A leave that starts while the relay switch ends the old node (the button, a dissolution or kick
// push, a sign-out) ends the switch: no node is started for the room the user has left.
TEST_F(OnlineLeaveTest, ARelaySwitchEndsAtTheLeaveThatOvertookIt) {
    joinRoom();
    const int starts = fake->starts();
    const QString killNode = QStringLiteral("killAll ") + NodeControl::kNodeProgram;
    const qsizetype kills = commands->calls.count(killNode);
    commands->runningImages.insert(NodeControl::kNodeProgram); // the old node, which the switch ends
    QPointer<GameOnlineService> session(service);
    ActWhen leave([&] { return commands->calls.count(killNode) > kills; },
                  [session] {
                      if (session)
                          fireAndForget(session->dispose(), QStringLiteral("leave"));
                  });
    EXPECT_FALSE(runTask(service->updateForceTcpRelayAndRestart(true), std::chrono::seconds(20)));
    ASSERT_TRUE(leave.done());
    expectIdle();
    EXPECT_EQ(fake->starts(), starts);
    EXPECT_FALSE(nodeRunning());
    EXPECT_FALSE(service->node().primaryPort());
}

TEST_F(OnlineLeaveTest, ARestartedLinkThatTimesOutOnlyWritesADiagnostic) {
    timings.ownerConnectLimit = std::chrono::milliseconds(300);
    make();
    joinRoom();
    DiagCapture diag;
    pushServer.sendText(pushFrame(
        "game_king_transfer",
        Json{{"gameRoomId", "r-77"}, {"virtualIp", "10.147.17.250"}, {"zeroUid", "a0"}, {"userId", "7"}}));
    ASSERT_TRUE(waitUntil([&] { return diag.contains(texts::kKingTransferFailed); }));
    EXPECT_TRUE(diag.contains(texts::kOwnerTimeout));
    EXPECT_TRUE(dialogs().isEmpty());
}

TEST_F(OnlineLeaveTest, SignOutLeavesTheRoomWithTheUsersTokenBeforeThePushCloses) {
    ctx->provide<SessionHooks>(std::make_unique<AppSessionHooks>(ctx.context()));
    joinRoom();
    bool pushOpenAtExit = false;
    backend.setHandler(kExitPath, [&](const FakeRequest& request) {
        pushOpenAtExit = push->isConnected();
        EXPECT_EQ(request.header("Authorization"), "Bearer t-1");
        return FakeAnswer::okWithoutBody();
    });
    runTask(UserService::instance().logout());
    EXPECT_EQ(backend.count(kExitPath), 1);
    EXPECT_TRUE(pushOpenAtExit);
    EXPECT_FALSE(UserService::instance().isLoggedIn());
    expectIdle();
    const size_t reports = latencyReports().size();
    QTest::qWait(60);
    EXPECT_EQ(latencyReports().size(), reports);
}

TEST_F(OnlineLeaveTest, ASignOutAnsweredWith401ByTheLeaveStillCompletes) {
    ctx->provide<SessionHooks>(std::make_unique<AppSessionHooks>(ctx.context()));
    joinRoom();
    backend.setAnswer(kExitPath, FakeAnswer::envelope(401, QStringLiteral("登录已过期")));
    runTask(UserService::instance().logout(), std::chrono::seconds(10));
    EXPECT_EQ(backend.count(kExitPath), 1);
    EXPECT_FALSE(UserService::instance().isLoggedIn());
    EXPECT_TRUE(waitUntil([&] { return !push->isConnected(); }));
    expectIdle();
}

TEST_F(OnlineLeaveTest, SignOutWithoutARoomSendsNothing) {
    ctx->provide<SessionHooks>(std::make_unique<AppSessionHooks>(ctx.context()));
    runTask(UserService::instance().logout());
    EXPECT_EQ(backend.count(kExitPath), 0);
    EXPECT_FALSE(std::any_of(runner.calls.begin(), runner.calls.end(),
                             [](const FakeProcessRunner::Call& c) { return c.started; }));
}
