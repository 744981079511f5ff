// The online-play session end to end: the staged join against the fake node on 127.0.0.1, the
// fake backend and the push server; the address acquisition with its relay switch; a leave that
// overtakes a join; the firewall and elevation questions; the room's push messages; the leave.
#include "games/online_session_fixture.h"
#include "services/game/texts.h"
#include "support/diag_capture.h"
#include "widgets/dialogs/dialog_button.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kNetworks = QStringLiteral("/network");

QString readLocalConf(const QString& folder) {
    QFile file(QDir(folder).filePath(QStringLiteral("local.conf")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

dev::ScriptedNodeAnswer networksAnswer(const Json& list) {
    return dev::ScriptedNodeAnswer{200, dumpJson(list)};
}

Json network(const QString& nwid, bool up, const QString& address = QStringLiteral("10.147.17.99/24")) {
    return Json{{"nwid", nwid},
                {"status", up ? "OK" : "REQUESTING_CONFIGURATION"},
                {"assignedAddresses", up ? Json::array({address}) : Json::array()}};
}

} // namespace

class OnlineSessionTest : public OnlineSessionFixture {
protected:
    // The text of the join's failure dialog; empty when none opened.
    QString failureDialogText() {
        waitUntil([&] { return dialogTitles().contains(texts::kJoinFailedTitle); }, std::chrono::seconds(2));
        for (const ConfirmDialog* dialog : dialogs())
            if (titleOf(dialog) == texts::kJoinFailedTitle)
                return contentOf(dialog);
        return {};
    }
};

TEST_F(OnlineSessionTest, AJoinWalksEveryStepReachesTheOwnerAndReportsTheLatency) {
    int navigationsWhenInRoom = -1;
    QObject::connect(&room, &Notifier::changed,
                     [&] { navigationsWhenInRoom = int(navigator.locations.size()); });

    EXPECT_TRUE(runTask(join(), std::chrono::seconds(20)));

    const QStringList steps{texts::kStepFirewall,      texts::kStepInitialise,  texts::kStepStartNode,
                            texts::kStepLeaveNetworks, texts::kStepJoinNetwork, texts::kStepNodeId,
                            texts::kStepJoinRoom,      texts::kStepAddress,     texts::kStepReady,
                            texts::kStepForwarder,     texts::kStepOwnerLink,   texts::kOwnerLinked};
    EXPECT_EQ(messages, steps);
    EXPECT_EQ(progresses,
              (std::vector<double>{0.05, 0.1, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}));

    const Json joined = backend.requestsTo(QStringLiteral("/gameRooms/joinRoom")).at(0).json();
    EXPECT_EQ(joined.at("gameRoomId"), kRoomId.toStdString());
    EXPECT_EQ(joined.at("zeroTierId"), fake->api().address().toStdString());
    EXPECT_EQ(backend.count(QStringLiteral("/gameRooms/initJoinRoom")), 0);
    EXPECT_EQ(backend.requestsTo(QStringLiteral("/gameRooms/onReady")).at(0).json().at("virtualIp"),
              "10.147.17.23");
    EXPECT_EQ(service->virtualIp(), QStringLiteral("10.147.17.23"));
    // The forwarder was ended by name and started with "run" from the install folder.
    EXPECT_TRUE(commands->calls.contains(QStringLiteral("killAll WinIPBroadcast.exe")));
    EXPECT_EQ(runner.calls.back().arguments, QStringList{QStringLiteral("run")});

    EXPECT_TRUE(room.isInRoom());
    EXPECT_EQ(room.roomId(), kRoomId);
    EXPECT_EQ(relaySockets->listens, 1) << "the relay runs for the ready answer's game";
    EXPECT_EQ(loadingPage(), nullptr);
    EXPECT_EQ(service->state(), GameOnlineService::State::InRoom);
    // The room page opens a turn after the room is set.
    EXPECT_EQ(navigationsWhenInRoom, 0);
    ASSERT_TRUE(waitUntil([&] { return !navigator.locations.isEmpty(); }));
    EXPECT_EQ(navigator.locations, QStringList{QStringLiteral("/games/room-detail/r-77")});

    // Every tick reports; a lost owner reports -1.
    ASSERT_TRUE(waitUntil([&] { return latencyReports().size() >= 2; }));
    const Json first = latencyReports().front();
    EXPECT_EQ(first, (Json{{"latency", 23}, {"gameRoomId", "r-77"}, {"isDirectMode", true}}));
    fake->api().setPeers({dev::NodePeer{kOwnerNode, true, true, true}});
    commands->pings.clear();
    ASSERT_TRUE(waitUntil([&] {
        const auto reports = latencyReports();
        return reports.back().at("latency") == -1 && reports.back().at("isDirectMode") == false;
    }));
    EXPECT_TRUE(dialogs().isEmpty());
}

TEST_F(OnlineSessionTest, ARejoinAsksTheBackendAndJoinsWithTheAnswer) {
    backend.setAnswer(
        QStringLiteral("/gameRooms/initGameRooms"),
        FakeAnswer::ok(Json{{"gameRoomId", 77}, {"nwid", kNwid}, {"node", roomNode()}, {"password", "x1"}}));
    backend.setAnswer(
        QStringLiteral("/gameRooms/onReady"),
        FakeAnswer::ok(Json{{"roomKingIp", kOwnerIp}, {"zeroUid", kOwnerNode}, {"gameId", "1"}}));
    runTask(service->init(), std::chrono::seconds(20));
    const auto rejoins = backend.requestsTo(QStringLiteral("/gameRooms/initJoinRoom"));
    ASSERT_EQ(rejoins.size(), 1u);
    EXPECT_EQ(rejoins[0].json().at("gameRoomId"), "77");
    EXPECT_EQ(rejoins[0].json().at("password"), "x1");
    EXPECT_EQ(backend.count(QStringLiteral("/gameRooms/joinRoom")), 0);
    EXPECT_TRUE(room.isInRoom());
}

TEST_F(OnlineSessionTest, ARejoinDoesNothingWithoutANodeOrWhileSignedOut) {
    backend.setAnswer(QStringLiteral("/gameRooms/initGameRooms"),
                      FakeAnswer::ok(Json{{"gameRoomId", "77"}, {"nwid", kNwid}}));
    runTask(service->init());
    EXPECT_EQ(fake->starts(), 0);
    EXPECT_EQ(loadingPage(), nullptr);

    userId.reset();
    backend.clearLog();
    runTask(service->init());
    EXPECT_EQ(backend.count(QStringLiteral("/gameRooms/initGameRooms")), 0);
}

TEST_F(OnlineSessionTest, ARejoinAnsweredAfterTheSessionEndedStartsNothing) {
    struct Case {
        const char* name;
        bool nextUser; // another user signs in before the answer arrives
    } cases[] = {{"signed out", false}, {"another user signed in", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!UserService::instance().isLoggedIn())
            runTask(UserService::instance().saveUserInfo(
                Json{{"user", {{"id", "7"}, {"nickname", "tester"}}}, {"token", "t-1"}}));
        userId = QStringLiteral("7");
        backend.clearLog();
        // A's room with A's password, answered only once A's session has ended.
        backend.enqueue(
            QStringLiteral("/gameRooms/initGameRooms"),
            FakeAnswer::ok(
                Json{{"gameRoomId", 77}, {"nwid", kNwid}, {"node", roomNode()}, {"password", "x1"}})
                .heldBack());
        QCoro::Task<> rejoin = service->init();
        ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
        runTask(UserService::instance().logout());
        userId.reset();
        if (c.nextUser) {
            runTask(UserService::instance().saveUserInfo(
                Json{{"user", {{"id", "8"}, {"nickname", "B"}}}, {"token", "t-2"}}));
            userId = QStringLiteral("8");
        }
        backend.releaseHeld();
        runTask(std::move(rejoin));
        QTest::qWait(20);
        EXPECT_EQ(backend.count(QStringLiteral("/gameRooms/initJoinRoom")), 0);
        EXPECT_EQ(fake->starts(), 0);
        EXPECT_EQ(loadingPage(), nullptr);
        EXPECT_FALSE(service->hasRoom());
        EXPECT_EQ(service->state(), GameOnlineService::State::Idle);
    }
}

struct AcquisitionCase {
    const char* name;
    // Sets the node up before the join.
    std::function<void(FakeNodeApi&)> arrange;
    bool joined;
    QString failure; // the failure dialog's text
    bool relayForced;
};

class AcquisitionTest : public OnlineSessionTest, public ::testing::WithParamInterface<AcquisitionCase> {};

TEST_P(AcquisitionTest, TheAddressComesInItsWindowsOrTheJoinFails) {
    GetParam().arrange(*fake);
    const bool joined = runTask(join(), std::chrono::seconds(60));
    EXPECT_EQ(joined, GetParam().joined);
    if (!GetParam().joined) {
        EXPECT_EQ(failureDialogText(), GetParam().failure);
    }
    EXPECT_EQ(service->forceTcpRelay(), GetParam().relayForced);
    const Json conf = parseJson(readLocalConf(dataFolder()).toUtf8());
    EXPECT_EQ(conf.at("settings").value("forceTcpRelay", false), GetParam().relayForced);
    EXPECT_EQ(conf.at("settings").at("allowTcpFallbackRelay"), true) << "other entries are kept";
}

namespace {

// The room's network never comes up on the first node; once the node runs again (the relay
// switch), `after` is what it lists.
void upOnlyAfterRestart(FakeNodeApi& node, std::function<void(FakeNodeApi&)> after) {
    node.api().joinRule = [](const QString& nwid) { return dev::NodeNetwork{nwid, -1, {}, 0}; };
    QObject::connect(&node.api(), &dev::NodeApiServer::requestHandled, &node.api(), [&node, after] {
        if (node.starts() == 2 && node.api().requests().back().path == kNetworks)
            after(node);
    });
}

const AcquisitionCase kAcquisitionCases[] = {
    {"RelaySwitchBringsTheAddress",
     [](FakeNodeApi& f) {
         upOnlyAfterRestart(f, [](FakeNodeApi& g) {
             g.api().setAnswer(kNetworks, networksAnswer(Json::array({network(kNwid, true)})));
         });
     },
     true,
     {},
     true},
    {"NoWindowBringsTheAddress",
     [](FakeNodeApi& f) {
         f.api().joinRule = [](const QString& nwid) { return dev::NodeNetwork{nwid, -1, {}, 0}; };
     },
     false, QStringLiteral("Exception: ") + texts::kRelaySwitchFailed, true},
    {"SwitchedThenFourEmptyWindows",
     [](FakeNodeApi& f) {
         // The switch's own acquisition sees the address once; the windows after it never do.
         auto listings = std::make_shared<int>(0);
         upOnlyAfterRestart(f, [listings](FakeNodeApi& g) {
             ++*listings;
             g.api().setAnswer(kNetworks, networksAnswer(Json::array({network(kNwid, *listings == 1)})));
         });
     },
     false, QStringLiteral("Exception: ") + texts::kAddressTimeout, true},
    {"TheRoomsNetworkListedSecond",
     [](FakeNodeApi& f) {
         QObject::connect(&f.api(), &dev::NodeApiServer::networkJoined, &f.api(), [&f] {
             f.api().setAnswer(kNetworks,
                               networksAnswer(Json::array({network(QStringLiteral("ffffffffffffffff"), false),
                                                           network(kNwid, true)})));
         });
     },
     true,
     {},
     false},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Windows, AcquisitionTest, ::testing::ValuesIn(kAcquisitionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineSessionTest, AnOwnerThatNeverAnswersEndsInThePlainTimeOut) {
    commands->pings.clear();
    timings.ownerConnectLimit = std::chrono::milliseconds(200);
    make();
    EXPECT_FALSE(runTask(join(), std::chrono::seconds(20)));
    EXPECT_EQ(failureDialogText(), texts::kOwnerTimeout);
    ASSERT_FALSE(progresses.empty());
    EXPECT_LE(*std::max_element(progresses.begin(), progresses.end()), 0.99);
    EXPECT_TRUE(messages.contains(texts::kOwnerLinkAttempt.arg(1)));
    EXPECT_FALSE(room.isInRoom());

    // Its "确定" leaves.
    ConfirmDialog* dialog = dialogs().back();
    dialog->confirm();
    ASSERT_TRUE(waitUntil([&] { return backend.count(QStringLiteral("/gameRoomUsers/exitRoom")) == 1; }));
    EXPECT_TRUE(waitUntil([&] { return dialogs().isEmpty(); }));
}
