// The development daemon in this process, as a plain WebSocket client sees it: the token check,
// commands, and the two controls.
#include "dev_daemon.h"
#include "support/run_task.h"

#include <QWebSocket>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::dev;
using orvo::test::waitUntil;

namespace {

QString frame(const char* event, const Json& args) {
    Json j = Json::object();
    j["event"] = event;
    j["args"] = args;
    return dumpJsonText(j);
}

struct Client {
    QWebSocket socket;
    QStringList received;

    explicit Client(const QString& address) {
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& t) { received << t; });
        socket.open(QUrl(address));
    }
    bool got(const QString& part) const {
        for (const QString& r : received)
            if (r.contains(part))
                return true;
        return false;
    }
};

} // namespace

TEST(DevDaemon, ChecksTheTokenAnswersCommandsAndObeysItsControls) {
    DevDaemon daemon;
    ASSERT_TRUE(daemon.listen(0));
    EXPECT_FALSE(daemon.connectionInfo("srv-1003")) << "the expired server has no daemon";
    const std::optional<Json> info = daemon.connectionInfo("srv-1001");
    ASSERT_TRUE(info);
    const QString address = readString(*info, "socket");
    EXPECT_EQ(address, QStringLiteral("ws://127.0.0.1:%1/servers/srv-1001/ws").arg(daemon.port()));

    Client client(address);
    ASSERT_TRUE(waitUntil([&] { return client.socket.state() == QAbstractSocket::ConnectedState; }));
    client.socket.sendTextMessage(frame("auth", Json::array({"guessed"})));
    ASSERT_TRUE(waitUntil([&] { return client.got("jwt error"); }));
    client.socket.sendTextMessage(frame("send logs", Json::array({nullptr})));
    client.socket.sendTextMessage(frame("auth", Json::array({readString(*info, "token")})));
    ASSERT_TRUE(waitUntil([&] { return client.got(R"({"event":"status","args":["running"]})"); }));
    EXPECT_FALSE(client.got("console output")) << "nothing is answered before the token is accepted";

    client.socket.sendTextMessage(frame("send command", Json::array({"list"})));
    client.socket.sendTextMessage(frame("send command", Json::array({"frobnicate me"})));
    ASSERT_TRUE(waitUntil([&] { return client.got("Unknown command"); }));
    EXPECT_TRUE(client.got("players online: Steve, Alex"));

    EXPECT_TRUE(daemon.drop("srv-1001"));
    ASSERT_TRUE(waitUntil([&] { return client.socket.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(client.socket.closeCode(), QWebSocketProtocol::CloseCodeGoingAway);

    EXPECT_TRUE(daemon.makeUnreachable("srv-1001"));
    const QString refused = readString(*daemon.connectionInfo("srv-1001"), "socket");
    Client late(refused);
    ASSERT_TRUE(waitUntil([&] { return late.socket.error() == QAbstractSocket::ConnectionRefusedError; }));
    EXPECT_FALSE(daemon.drop("unknown"));
}
