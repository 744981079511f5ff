// The LAN broadcast relay over the product's UDP sockets on 127.0.0.1: the listening socket at a
// port the system chooses stands for the game's multicast group, a receiving socket for the
// virtual LAN's broadcast address, and 127.0.0.1 counts as this machine's own address. Posts go
// to the fake backend. No multicast group is joined and nothing is broadcast.
#include "api/game/game_room_chat_api.h"
#include "models/game/game_packet_parse_result.h"
#include "os/os_factory.h"
#include "os/udp_datagram_sockets.h"
#include "services/api_service.h"
#include "services/game/game_broadcast_service.h"
#include "services/game/texts.h"
#include "support/diag_capture.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QPointer>
#include <QSignalSpy>
#include <QUdpSocket>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kLoopback = QStringLiteral("127.0.0.1");
const QString kVirtualIp = QStringLiteral("10.1.53.7");
const QString kRoom = QStringLiteral("r9");
const QString kPostPath = QStringLiteral("/gameRoomChat/sendMessage");
const QByteArray kWorld = "\x01\x02[MOTD]小明的世界[/MOTD][AD]25565[/AD]";

// The product's sockets, with every listener they open on record.
class RecordingSockets final : public os::DatagramSockets {
public:
    std::unique_ptr<os::DatagramListener> listen(const QString& address, quint16 port,
                                                 const QString& group) override {
        auto listener = m_udp.listen(address, port, group);
        listeners.append(listener.get());
        return listener;
    }
    void send(const QByteArray& data, const QString& address, quint16 port) override {
        m_udp.send(data, address, port);
    }

    QList<QPointer<os::DatagramListener>> listeners;

private:
    os::UdpDatagramSockets m_udp;
};

class RelayTest : public ::testing::Test {
protected:
    RelayTest() : m_api(provideApiServices(m_ctx.context(), m_backend)) {
        m_receiver.bind(QHostAddress::LocalHost, 0);
        m_backend.setAnswer(kPostPath, FakeAnswer::okWithoutBody());
    }

    GameBroadcastEndpoints endpoints() const {
        GameBroadcastEndpoints e;
        e.games.insert("1", GameBroadcastConfig{0, kLoopback});
        e.listenAddress = kLoopback;
        e.forwardAddress = kLoopback;
        e.forwardPort = m_receiver.localPort();
        e.virtualLanPrefix = "10.1.53.";
        return e;
    }

    GameBroadcastService& relay(GameBroadcastEndpoints e) {
        auto sockets = std::make_unique<RecordingSockets>();
        m_sockets = sockets.get();
        m_relay = std::make_unique<GameBroadcastService>(GameRoomChatApi(m_api), std::move(sockets),
                                                         std::move(e), [this] { return m_ownAddresses; });
        return *m_relay;
    }
    GameBroadcastService& relay() { return relay(endpoints()); }
    RecordingSockets& sockets() { return *m_sockets; }

    // The listener the relay opened last.
    os::DatagramListener& listener() {
        EXPECT_FALSE(m_sockets->listeners.isEmpty());
        return *m_sockets->listeners.last();
    }

    // Sends `data` from 127.0.0.1 to the relay's listener and waits until the listener has
    // delivered it, so that the relay's handling up to its first wait is done.
    void announce(const QByteArray& data) {
        os::DatagramListener& target = listener();
        QSignalSpy delivered(&target, &os::DatagramListener::datagramReceived);
        QUdpSocket game;
        game.writeDatagram(data, QHostAddress::LocalHost, target.localPort());
        ASSERT_TRUE(waitUntil([&] { return !delivered.isEmpty(); }));
    }

    // The next datagram copied to the stand-in for the broadcast address.
    QByteArray nextForwarded() {
        if (!waitUntil([&] { return m_receiver.hasPendingDatagrams(); }))
            return "(nothing forwarded)";
        return m_receiver.receiveDatagram().data();
    }
    // Sends are synchronous and loopback delivers at once: what is not pending was not sent.
    bool nothingForwarded() { return !m_receiver.hasPendingDatagrams(); }

    int posts() const { return m_backend.count(kPostPath); }
    FakeBackend& backend() { return m_backend; }
    size_t toastCount() { return m_ctx.toasts().all().size(); }
    AppContext& context() { return m_ctx.context(); }

    DiagCapture captured;
    QStringList m_ownAddresses{"192.168.1.5", kLoopback};

private:
    TestContext m_ctx;
    FakeBackend m_backend;
    ApiService& m_api;
    QUdpSocket m_receiver;
    RecordingSockets* m_sockets = nullptr;
    std::unique_ptr<GameBroadcastService> m_relay;
};

QString worldLine() {
    return GamePacketParseResult{QStringLiteral("小明的世界"), kVirtualIp, 25565}.chatContent();
}

} // namespace

TEST_F(RelayTest, PostsAnAnnouncementAndForwardsEveryDatagramUnchanged) {
    struct Case {
        const char* name;
        QByteArray data;
        bool posted;
    } cases[] = {
        {"an announcement", kWorld, true},
        {"a port that is no number", "[MOTD]World[/MOTD][AD]abc[/AD]", false},
        {"invalid UTF-8", "[MOTD]Wor\xffld[/MOTD][AD]25565[/AD]", false},
        {"no announcement at all", QByteArray("\x00\x01\x02", 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend().clearLog();
        relay().startBroadcastForwarding(kVirtualIp, "1", kRoom);
        announce(c.data);
        EXPECT_EQ(nextForwarded(), c.data);
        ASSERT_EQ(posts(), c.posted ? 1 : 0);
        if (c.posted) {
            const Json expected{
                {"gameRoomId", kRoom}, {"content", worldLine()}, {"type", "text"}, {"isSystem", true}};
            EXPECT_EQ(backend().last().json(), expected);
        }
    }
    EXPECT_TRUE(captured.lines().contains(texts::kRelayPosted + worldLine()));
}

TEST_F(RelayTest, TheSameWorldIsPostedOncePerRunAndForwardedEveryTime) {
    GameBroadcastService& r = relay();
    r.startBroadcastForwarding(kVirtualIp, "1", kRoom);
    announce(kWorld);
    EXPECT_EQ(nextForwarded(), kWorld);
    announce(kWorld);
    EXPECT_EQ(nextForwarded(), kWorld);
    EXPECT_EQ(posts(), 1);

    // Another world (or another port) is a line of its own.
    announce("[MOTD]小明的世界[/MOTD][AD]25566[/AD]");
    nextForwarded();
    EXPECT_EQ(posts(), 2);

    r.stopBroadcastForwarding();
    r.startBroadcastForwarding(kVirtualIp, "1", kRoom);
    announce(kWorld);
    EXPECT_EQ(nextForwarded(), kWorld);
    EXPECT_EQ(posts(), 3);
}

TEST_F(RelayTest, AnAnnouncementRepeatedWhileItsPostIsUnderWayIsForwardedNotPostedAgain) {
    backend().setAnswer(kPostPath, FakeAnswer::okWithoutBody().heldBack());
    relay().startBroadcastForwarding(kVirtualIp, "1", kRoom);
    announce(kWorld);
    ASSERT_TRUE(waitUntil([&] { return backend().heldCount() == 1; }));
    // Same world, other bytes: the forwarded copies tell the two datagrams apart.
    const QByteArray repeated = kWorld + " ";
    announce(repeated);
    EXPECT_EQ(nextForwarded(), repeated);
    EXPECT_TRUE(nothingForwarded()); // the first datagram waits for its post
    backend().releaseHeld();
    EXPECT_EQ(nextForwarded(), kWorld);
    EXPECT_EQ(posts(), 1);
}

TEST_F(RelayTest, APostThatEndsAfterARestartLeavesTheNewRunAlone) {
    backend().enqueue(kPostPath, FakeAnswer::envelope(500, "服务器繁忙").heldBack());
    backend().enqueue(kPostPath, FakeAnswer::okWithoutBody().heldBack());
    GameBroadcastService& r = relay();
    r.startBroadcastForwarding(kVirtualIp, "1", kRoom);
    const QByteArray earlier = kWorld + " ";
    announce(earlier);
    ASSERT_TRUE(waitUntil([&] { return backend().heldCount() == 1; }));
    r.stopBroadcastForwarding();
    r.startBroadcastForwarding(kVirtualIp, "1", kRoom);
    announce(kWorld);
    ASSERT_TRUE(waitUntil([&] { return backend().heldCount() == 2; }));

    // The old run's post fails after the new run posted the same line.
    backend().releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return allAnswersHandled(context()); }));
    EXPECT_TRUE(captured.contains(texts::kRelayPostFailed));
    EXPECT_EQ(nextForwarded(), kWorld);
    EXPECT_TRUE(nothingForwarded()); // the old run's datagram is not forwarded into the new one
    announce(kWorld);
    EXPECT_EQ(nextForwarded(), kWorld);
    EXPECT_EQ(posts(), 2); // the line still counts as posted in this run
}

TEST_F(RelayTest, AFailedPostIsTriedAgainAtTheNextAnnouncementAndShowsNothing) {
    backend().enqueue(kPostPath, FakeAnswer::envelope(500, "服务器繁忙"));
    relay().startBroadcastForwarding(kVirtualIp, "1", kRoom);
    announce(kWorld);
    EXPECT_EQ(nextForwarded(), kWorld);
    EXPECT_TRUE(captured.contains(texts::kRelayPostFailed + "服务器繁忙"));

    announce(kWorld);
    EXPECT_EQ(nextForwarded(), kWorld);
    EXPECT_EQ(posts(), 2);
    EXPECT_TRUE(captured.lines().contains(texts::kRelayPosted + worldLine()));
    EXPECT_EQ(toastCount(), 0u);
}

TEST_F(RelayTest, DatagramsFromTheVirtualLanAreIgnoredSilently) {
    GameBroadcastEndpoints e = endpoints();
    e.virtualLanPrefix = "127.";
    relay(e).startBroadcastForwarding(kVirtualIp, "1", kRoom);
    const QStringList before = captured.lines();
    announce(kWorld);
    EXPECT_TRUE(nothingForwarded());
    EXPECT_EQ(posts(), 0);
    EXPECT_EQ(captured.lines(), before);
}

TEST_F(RelayTest, DatagramsFromAnotherMachineAreIgnoredWithALine) {
    m_ownAddresses = {"192.168.1.5"};
    relay().startBroadcastForwarding(kVirtualIp, "1", kRoom);
    announce(kWorld);
    EXPECT_TRUE(captured.lines().contains(texts::kRelayForeignSource + kLoopback));
    EXPECT_TRUE(nothingForwarded());
    EXPECT_EQ(posts(), 0);
}

TEST_F(RelayTest, OnlyAGameWithARowOpensASocketAndOnlyOnceForOneAddress) {
    GameBroadcastService& r = relay();
    r.startBroadcastForwarding(kVirtualIp, "2", kRoom);
    r.startBroadcastForwarding(kVirtualIp, "", kRoom);
    EXPECT_TRUE(sockets().listeners.isEmpty());
    EXPECT_TRUE(captured.lines().isEmpty());

    r.startBroadcastForwarding(kVirtualIp, "1", kRoom);
    r.startBroadcastForwarding(kVirtualIp, "1", kRoom);
    // An owner change restarts the relay without a game id: the running relay stays as it is.
    r.startBroadcastForwarding(kVirtualIp, "", kRoom);
    ASSERT_EQ(sockets().listeners.size(), 1);
    EXPECT_EQ(captured.lines(), QStringList{texts::kRelayStarted + "1"});
    announce(kWorld);
    EXPECT_EQ(nextForwarded(), kWorld);
}

TEST_F(RelayTest, ANewAddressReplacesTheSocketOfTheOldOne) {
    GameBroadcastService& r = relay();
    r.startBroadcastForwarding(kVirtualIp, "1", kRoom);
    const QPointer<os::DatagramListener> first = &listener();
    r.startBroadcastForwarding("10.1.53.8", "1", kRoom);
    EXPECT_TRUE(first.isNull());
    ASSERT_EQ(sockets().listeners.size(), 2);
    announce(kWorld);
    EXPECT_EQ(nextForwarded(), kWorld);
    ASSERT_TRUE(waitUntil([&] { return posts() == 1; }));
    const GamePacketParseResult moved{QStringLiteral("小明的世界"), "10.1.53.8", 25565};
    EXPECT_EQ(toQString(backend().last().json()["content"]), moved.chatContent());
}

TEST_F(RelayTest, StopClosesTheSocketAndLaterDatagramsGoNowhere) {
    GameBroadcastService& r = relay();
    r.startBroadcastForwarding(kVirtualIp, "1", kRoom);
    const QPointer<os::DatagramListener> open = &listener();
    r.stopBroadcastForwarding();
    EXPECT_TRUE(open.isNull());
    EXPECT_EQ(captured.lines(),
              (QStringList{texts::kRelayStarted + "1", texts::kRelaySocketClosed, texts::kRelayStopped}));
}

TEST_F(RelayTest, TheLinuxPlatformChoiceStartsNothingAndSaysSo) {
    GameBroadcastService platformRelay(GameRoomChatApi(ApiService::instance()), os::createDatagramSockets(),
                                       GameBroadcastEndpoints::standard(),
                                       &os::UdpDatagramSockets::ownAddresses);
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt); // the relay stays stopped: each start tries again
        platformRelay.startBroadcastForwarding(kVirtualIp, "1", kRoom);
    }
    QStringList failures;
    for (const QString& line : captured.lines())
        if (line.startsWith(texts::kRelayStartFailed))
            failures << line;
    EXPECT_EQ(failures.size(), 2);
    EXPECT_GT(failures.front().size(), texts::kRelayStartFailed.size());
    EXPECT_FALSE(captured.contains(texts::kRelayStarted));
    EXPECT_EQ(captured.lines().count(texts::kRelayStopped), 2);
}
