#include "foundation/delete_later.h"
#include "foundation/navigator.h"
#include "providers/channel_provider.h"
#include "services/platform/desktop/http_service.h"
#include "services/platform/texts.h"
#include "support/fake_os.h"
#include "support/http_answer.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/channel/channel_invite_dialog.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/overlay/overlay_host.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;
namespace t = orvo::platform_texts;

namespace {

const QByteArray webOrigin = "https://www.orvo.gg";

class RecordingNavigator final : public Navigator {
public:
    bool screen = true;
    QStringList locations;
    bool hasScreen() const override { return screen; }
    QString currentLocation() const override { return locations.isEmpty() ? QString() : locations.back(); }
    void go(const QString& location, const QVariant&) override { locations << location; }
};

struct Reply {
    int status = 0;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
    Json json() const { return body.isEmpty() ? Json() : parseJson(body); }
    QString message() const { return readString(json(), "message"); }
};

Json invite(const QString& code = QStringLiteral("AbC_12-x")) {
    return {{"id", "i1"},
            {"channelId", "c1"},
            {"channelSonId", "cs1"},
            {"code", code},
            {"userId", "u2"},
            {"nickname", "<b>阿狸</b>"},
            {"headPortrait", "javascript:alert(1)"},
            {"channelName", "开黑频道"},
            {"channelIcon", "https://cdn.example.com/c.png"},
            {"channelOnlineNum", 3},
            {"channelNum", 12}};
}

class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppConfig config = AppConfig::defaults();
        config.webHost = QString::fromLatin1(webOrigin);
        ctx = std::make_unique<test::TestContext>(config);
        auto& c = ctx->context();
        foreground = &c.provide<ForegroundWindow>(std::make_unique<test::FakeForegroundWindow>());
        navigator = &c.provide<Navigator>(std::make_unique<RecordingNavigator>());
        channels = &c.provide<ChannelProvider>(std::make_unique<ChannelProvider>());
        http = &c.provide<HttpService>(std::make_unique<HttpService>(c, 0));
        http->setMainWindowProvider([this] { return &window; });
        http->setInvitePresenter([this](const ChannelInviteInfo& i) { shown.push_back(i); });
        SessionSource session;
        session.isLoggedIn = [this] { return loggedIn; };
        session.token = [] { return std::optional<QString>("t"); };
        session.userId = [] { return std::optional<QString>("10001"); };
        http->setSessionSource(session);
        http->setRequestTimeout(300ms);
        http->start();
        host = "127.0.0.1:" + QByteArray::number(http->port());
    }

    // Sends raw bytes (one byte every `drip` when set) and reads the answer until the server
    // closes or the answer is complete.
    Reply send(const QByteArray& raw, std::chrono::milliseconds drip = 0ms) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, http->port());
        EXPECT_TRUE(socket.waitForConnected(2000));
        QByteArray in;
        QTimer dripper;
        qsizetype sent = 0;
        if (drip.count() > 0) {
            QObject::connect(&dripper, &QTimer::timeout, [&] {
                if (sent < raw.size() && socket.state() == QAbstractSocket::ConnectedState)
                    socket.write(raw.mid(sent++, 1));
            });
            dripper.start(drip);
        } else {
            socket.write(raw);
        }
        QObject::connect(&socket, &QTcpSocket::readyRead, [&] { in += socket.readAll(); });
        test::waitUntil([&] {
            in += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState || test::isCompleteHttpAnswer(in);
        });
        Reply r;
        const qsizetype end = in.indexOf("\r\n\r\n");
        if (end < 0)
            return r;
        const QList<QByteArray> lines = in.left(end).split('\n');
        r.status = lines.front().split(' ').value(1).toInt();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            r.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
        }
        r.body = in.mid(end + 4);
        return r;
    }

    QByteArray get(const QByteArray& path, const QByteArray& extra = {}) {
        return "GET " + path + " HTTP/1.1\r\nHost: " + host + "\r\n" + extra + "\r\n";
    }
    QByteArray post(const QByteArray& path, const QByteArray& body, const QByteArray& extra = {},
                    const QByteArray& origin = webOrigin, const QByteArray& type = "application/json") {
        QByteArray head = "POST " + path + " HTTP/1.1\r\nHost: " + host + "\r\n";
        if (!origin.isEmpty())
            head += "Origin: " + origin + "\r\n";
        if (!type.isEmpty())
            head += "Content-Type: " + type + "\r\n";
        return head + "Content-Length: " + QByteArray::number(body.size()) + "\r\n" + extra + "\r\n" + body;
    }

    void expectNothingHappened() {
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(foreground->calls.empty());
        EXPECT_TRUE(navigator->locations.isEmpty());
        EXPECT_FALSE(window.isVisible());
    }

    QWidget window;
    std::unique_ptr<test::TestContext> ctx;
    test::FakeForegroundWindow* foreground = nullptr;
    RecordingNavigator* navigator = nullptr;
    ChannelProvider* channels = nullptr;
    HttpService* http = nullptr;
    std::vector<ChannelInviteInfo> shown;
    bool loggedIn = true;
    QByteArray host;
};

} // namespace

TEST_F(LoopbackTest, SecondStartRaisesTheWindowWithoutOrigin) {
    const Reply r = send(get("/windowToTop?from=second-start"));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.json(), (Json{{"success", true}, {"message", t::windowRaised}}));
    EXPECT_EQ(r.headers.value("content-type"), "application/json; charset=UTF-8");
    EXPECT_FALSE(r.headers.contains("access-control-allow-origin"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(foreground->calls, std::vector<std::uintptr_t>{static_cast<std::uintptr_t>(window.winId())});
}

TEST_F(LoopbackTest, AFailedRaiseIsAnsweredAsAFailure) {
    foreground->succeed = false;
    Reply r = send(get("/windowToTop"));
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(readBool(r.json(), "success", true), false);
    EXPECT_TRUE(r.message().startsWith(t::windowRaiseFailed));

    http->setMainWindowProvider([] { return nullptr; });
    r = send(get("/windowToTop"));
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.message(), t::requestFailed + t::noMainWindow);
}

TEST_F(LoopbackTest, PreflightFromTheWebHostOnly) {
    const Reply r = send(
        "OPTIONS /showChannelInvite HTTP/1.1\r\nHost: " + host + "\r\nOrigin: " + webOrigin +
        "\r\nAccess-Control-Request-Method: POST\r\nAccess-Control-Request-Private-Network: true\r\n\r\n");
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_EQ(r.headers.value("access-control-allow-origin"), webOrigin);
    EXPECT_EQ(r.headers.value("access-control-allow-private-network"), "true");
    EXPECT_EQ(r.headers.value("vary"), "Origin");
    EXPECT_TRUE(r.headers.value("access-control-allow-headers").contains("Content-Type"));
    EXPECT_FALSE(r.headers.contains("access-control-allow-credentials"));

    const Reply foreign = send("OPTIONS /showChannelInvite HTTP/1.1\r\nHost: " + host +
                               "\r\nOrigin: https://evil.example\r\n\r\n");
    EXPECT_EQ(foreign.status, 403);
    EXPECT_FALSE(foreign.headers.contains("access-control-allow-origin"));
}

TEST_F(LoopbackTest, InvitationIsShownAsSanitisedPlainData) {
    const Reply r = send(post("/showChannelInvite", dumpJson(invite())));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.json(), (Json{{"success", true}}));
    EXPECT_EQ(r.headers.value("access-control-allow-origin"), webOrigin);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].code, "AbC_12-x");
    EXPECT_EQ(shown[0].nickname, "<b>阿狸</b>"); // shown as text, never as markup
    EXPECT_EQ(shown[0].headPortrait, "");        // only http/https pictures
    EXPECT_EQ(shown[0].channelIcon, "https://cdn.example.com/c.png");
    EXPECT_EQ(shown[0].channelNum, 12);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(LoopbackTest, InvitationToAJoinedChannelOpensIt) {
    Channel joined;
    joined.id = "c1";
    joined.defaultChannel = "s 9/x";
    channels->setChannels({joined});
    const Reply r = send(post("/showChannelInvite", dumpJson(invite())));
    EXPECT_EQ(r.json(), (Json{{"success", true}}));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(navigator->locations, QStringList{"/channel/c1/s%209%2Fx"});
}

TEST_F(LoopbackTest, InvitationOutcomes) {
    loggedIn = false;
    Reply r = send(post("/showChannelInvite", dumpJson(invite())));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.json(), (Json{{"success", false}, {"message", t::notLoggedIn}}));
    EXPECT_TRUE(window.isVisible()); // the client comes to the front all the same
    EXPECT_TRUE(shown.empty());

    loggedIn = true;
    foreground->succeed = false;
    r = send(post("/showChannelInvite", dumpJson(invite())));
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.json(), (Json{{"success", true}}));

    foreground->succeed = true;
    navigator->screen = false;
    r = send(post("/showChannelInvite", dumpJson(invite())));
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.message(), t::noScreen);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(LoopbackTest, OneInvitationWindowAtATime) {
    http->setInvitePresenter({}); // the real dialog, over the window
    auto* overlay = new OverlayHost(&window);
    overlay->setAnimationsEnabled(false);
    auto dialogs = [&] {
        QCoreApplication::processEvents(); // the dialog opens in a later turn
        return window.findChildren<QWidget*>("channelInviteDialog").size();
    };
    Reply r = send(post("/showChannelInvite", dumpJson(invite())));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.json(), (Json{{"success", true}}));
    for (int i = 0; i < 19; ++i) {
        r = send(post("/showChannelInvite", dumpJson(invite(QStringLiteral("code%1").arg(i)))));
        EXPECT_EQ(r.status, 409);
        EXPECT_EQ(r.json(), (Json{{"success", false}, {"message", t::inviteAlreadyShown}}));
    }
    EXPECT_EQ(dialogs(), 1);
    EXPECT_EQ(foreground->calls.size(), 20u); // each request still brought the window up

    // Once it is closed the next invitation shows.
    window.findChild<ChannelInviteDialog*>("channelInviteDialog")->declineButton()->click();
    flushDeferredDeletes(); // no event loop of this test's own level runs to delete it
    ASSERT_EQ(dialogs(), 0);
    EXPECT_EQ(send(post("/showChannelInvite", dumpJson(invite()))).status, 200);
    EXPECT_EQ(dialogs(), 1);
}

TEST_F(LoopbackTest, BadInvitationBodies) {
    Json withoutCount = invite();
    withoutCount.erase("channelNum");
    struct Case {
        const char* what;
        QByteArray body;
        int status;
        QString message;
    };
    const std::vector<Case> cases = {
        {"empty", "", 400, t::emptyBody},
        {"array", "[1,2]", 400, t::invalidJson},
        {"not json", "{oops", 400, t::invalidJson},
        {"invalid utf-8", "{\"id\":\"\xff\xfe\"}", 400, t::invalidJson},
        {"missing key", dumpJson(withoutCount), 500, t::requestFailed},
        {"code with a path", dumpJson(invite("../../user/logout")), 400, t::invalidInviteCode},
        {"code with a query", dumpJson(invite("a?b=1")), 400, t::invalidInviteCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Reply r = send(post("/showChannelInvite", c.body));
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.message().startsWith(c.message)) << r.message().toStdString();
        expectNothingHappened();
    }
}

TEST_F(LoopbackTest, UnknownRoutesAndMethods) {
    for (const QByteArray& raw :
         {get("/showChannelInvite"), post("/windowToTop", "{}"),
          QByteArray("get /windowToTop HTTP/1.1\r\nHost: " + host + "\r\n\r\n"), get("/WindowToTop")}) {
        SCOPED_TRACE(raw.left(40).toStdString());
        const Reply r = send(raw);
        EXPECT_EQ(r.status, 404);
        EXPECT_EQ(r.json(), (Json{{"success", false}, {"message", t::notFound}}));
    }
    expectNothingHappened();
}

// What a hostile page or program sends; each is refused with nothing shown, and the server
// keeps answering afterwards.
TEST_F(LoopbackTest, HostileRequestsAreRefusedAndTheServerKeepsServing) {
    const QByteArray body = dumpJson(invite());
    struct Case {
        const char* what;
        QByteArray raw;
        int status;
        std::chrono::milliseconds drip = 0ms;
    };
    const std::vector<Case> cases = {
        {"rebound host name",
         "GET /windowToTop HTTP/1.1\r\nHost: evil.example:" + QByteArray::number(http->port()) + "\r\n\r\n",
         403},
        {"other port in Host", "GET /windowToTop HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n", 403},
        {"no Host", "GET /windowToTop HTTP/1.1\r\n\r\n", 403},
        {"two Host headers",
         get("/windowToTop", "Host: 127.0.0.1:" + QByteArray::number(http->port()) + "\r\n"), 403},
        {"foreign origin POST", post("/showChannelInvite", body, {}, "https://evil.example"), 403},
        {"look-alike origin", post("/showChannelInvite", body, {}, "https://www.orvo.gg.evil.example"), 403},
        {"null origin", post("/showChannelInvite", body, {}, "null"), 403},
        {"POST without origin", post("/showChannelInvite", body, {}, {}), 403},
        {"foreign origin GET", get("/windowToTop", "Origin: https://evil.example\r\n"), 403},
        {"text/plain POST", post("/showChannelInvite", body, {}, webOrigin, "text/plain"), 415},
        {"form POST", post("/showChannelInvite", body, {}, webOrigin, "application/x-www-form-urlencoded"),
         415},
        {"oversized header", get("/windowToTop", "X-Pad: " + QByteArray(9000, 'a') + "\r\n"), 431},
        {"too many headers", get("/windowToTop", QByteArray("X-A: 1\r\n").repeated(70)), 431},
        {"oversized body announced",
         "POST /showChannelInvite HTTP/1.1\r\nHost: " + host + "\r\nOrigin: " + webOrigin +
             "\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n",
         413},
        {"oversized body sent", post("/showChannelInvite", QByteArray(70000, ' ')), 413},
        {"chunked body",
         "POST /showChannelInvite HTTP/1.1\r\nHost: " + host + "\r\nOrigin: " + webOrigin +
             "\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n{}\r\n0\r\n\r\n",
         501},
        {"two lengths", post("/showChannelInvite", body, "Content-Length: 3\r\n"), 400},
        {"folded header", get("/windowToTop", "X-A: 1\r\n continued\r\n"), 400},
        {"bare LF", QByteArray("GET /windowToTop HTTP/1.1\nHost: " + host + "\n\n"), 408},
        {"absolute target", "GET http://127.0.0.1/windowToTop HTTP/1.1\r\nHost: " + host + "\r\n\r\n", 400},
        {"slow drip", get("/windowToTop"), 408, 40ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Reply r = send(c.raw, c.drip);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(readBool(r.json(), "success", true), false);
        EXPECT_NE(r.headers.value("access-control-allow-origin"), "*");
        EXPECT_FALSE(r.headers.contains("access-control-allow-credentials"));
        expectNothingHappened();
    }
    const Reply healthy = send(get("/windowToTop"));
    EXPECT_EQ(healthy.status, 200);
}

TEST_F(LoopbackTest, AnIdleConnectionTimesOutAndOthersAreServedMeanwhile) {
    QTcpSocket idle;
    idle.connectToHost(QHostAddress::LocalHost, http->port());
    ASSERT_TRUE(idle.waitForConnected(2000));
    EXPECT_EQ(send(get("/windowToTop")).status, 200);
    QByteArray in;
    ASSERT_TRUE(test::waitUntil([&] {
        in += idle.readAll();
        return idle.state() == QAbstractSocket::UnconnectedState || in.contains("\r\n\r\n");
    }));
    EXPECT_TRUE(in.startsWith("HTTP/1.1 408"));
}

TEST_F(LoopbackTest, IdleConnectionsCannotStarveTheEndpoint) {
    // Only the making of room is under test here: no time limit runs out meanwhile.
    http->setRequestTimeout(60s);
    http->setFirstByteTimeout(60s);
    // 40 connections that never send a byte, each opened again as soon as it is closed.
    QObject flood;
    bool flooding = true;
    int reopened = 0;
    std::function<void()> openIdle = [&] {
        auto* socket = new QTcpSocket(&flood);
        QObject::connect(socket, &QTcpSocket::disconnected, &flood, [&, socket] {
            socket->deleteLater();
            if (flooding) {
                ++reopened;
                openIdle();
            }
        });
        socket->connectToHost(QHostAddress::LocalHost, http->port());
    };
    for (int i = 0; i < 40; ++i)
        openIdle();
    int answered = 0;
    for (int i = 0; i < 60; ++i)
        answered += send(get("/windowToTop")).status == 200 ? 1 : 0;
    flooding = false;
    EXPECT_EQ(answered, 60);
    EXPECT_GT(reopened, 0); // the flood was there and was pushed out
}

TEST_F(LoopbackTest, AConnectionMustStartItsRequestSoon) {
    http->setRequestTimeout(60s);
    http->setFirstByteTimeout(100ms);
    QTcpSocket silent, started;
    silent.connectToHost(QHostAddress::LocalHost, http->port());
    started.connectToHost(QHostAddress::LocalHost, http->port());
    ASSERT_TRUE(silent.waitForConnected(2000));
    ASSERT_TRUE(started.waitForConnected(2000));
    started.write("GET /windowToTop HTTP/1.1\r\n");
    QByteArray in;
    ASSERT_TRUE(test::waitUntil([&] {
        in += silent.readAll();
        return in.contains("\r\n\r\n") || silent.state() == QAbstractSocket::UnconnectedState;
    }));
    EXPECT_TRUE(in.startsWith("HTTP/1.1 408"));
    // The one that began its request has the whole request time.
    EXPECT_EQ(started.state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(started.bytesAvailable(), 0);
}

TEST_F(LoopbackTest, StartsOnceAndReportsATakenPort) {
    http->start(); // a second start binds nothing new
    EXPECT_TRUE(http->isListening());

    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, 0));
    HttpService second(ctx->context(), squatter.serverPort());
    try {
        second.start();
        FAIL() << "the taken port was bound";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(t::serverStartFailed));
    }
    EXPECT_FALSE(second.isListening());
}
