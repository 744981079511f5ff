// The daemon connections of hosted servers: authentication, events, power gating, the connection
// pass and its generations, against a FakeDaemon on 127.0.0.1.
#include "daemon_test_fixture.h"

#include "models/cloud_server/websocket_info.h"

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kS1 = QStringLiteral("s1");

QString statsText(bool withNetwork, qint64 uptime) {
    Json stats =
        Json{{"uptime", uptime}, {"cpu_absolute", 150.5}, {"memory_bytes", 1048576}, {"disk_bytes", 2097152}};
    if (withNetwork)
        stats["network"] = Json{{"rx_bytes", 5}, {"tx_bytes", 6}};
    return dumpJsonText(stats);
}

} // namespace

TEST_F(DaemonTest, AuthComesFirstAndStatsThenLogsFollowTheFirstAuthSuccessOnly) {
    auto server = connected();
    const QStringList first = daemon.receivedBy(kS1);
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[0], R"({"event":"auth","args":["T"]})");
    EXPECT_EQ(first[1], R"({"event":"send stats","args":[null]})");
    EXPECT_EQ(first[2], R"({"event":"send logs","args":[null]})");
    // A plain connection: no sub-protocol, no headers of our own.
    EXPECT_EQ(daemon.offeredProtocols(), QStringList{""});
    EXPECT_TRUE(daemon.extraHeadersOf(kS1).isEmpty()) << daemon.extraHeadersOf(kS1).join(',').toStdString();
    EXPECT_NE(server->terminal(), nullptr);

    deliver(kS1, *server, {event("auth success")});
    EXPECT_EQ(daemon.receivedBy(kS1).size(), 3);
    EXPECT_TRUE(server->isAuthenticated);
}

TEST_F(DaemonTest, FramesBeforeAuthAndMalformedFramesAreDroppedAndTheConnectionStays) {
    FakeDaemon silent; // never accepts the token by itself
    ASSERT_TRUE(silent.listen());
    answerInfo(kS1, silent.url(kS1));
    auto server = record(kS1);
    service.setServers({server});
    ASSERT_TRUE(waitUntil([&] { return silent.receivedBy(kS1).size() == 1; }));
    silent.sendEvent(kS1, "console output", Json::array({"before auth"}));
    silent.sendEvent(kS1, "status", Json::array({"running"}));
    silent.send(kS1, "not json");
    silent.send(kS1, "[1,2,3]");
    silent.send(kS1, R"({"event":"console output","args":["cut)");
    silent.sendEvent(kS1, "auth success");
    ASSERT_TRUE(waitUntil([&] { return server->isAuthenticated; }));
    silent.send(kS1, "{broken");
    silent.sendEvent(kS1, "console output", Json::array({"after auth"}));
    ASSERT_TRUE(waitUntil([&] { return console(*server).contains("after auth"); }));
    EXPECT_FALSE(console(*server).contains("before auth"));
    EXPECT_EQ(server->runningStatus, "connecting");
    EXPECT_TRUE(silent.isOpen(kS1));
    EXPECT_EQ(diags.lines().filter("消息解析错误: ").size(), 4);
}

struct EventCase {
    const char* name;
    Json fields;        // of the listed record
    QStringList before; // frames handled first
    QString frame;      // the frame under test
    std::optional<QString> runningStatus;
    std::optional<QString> status;
    QString title;    // getDisplayStatusTitle()
    const char* line; // the console's new text, "" for none
    bool notifies;
    const char* diagnostic; // "" for none
};

TEST_F(DaemonTest, EventTable) {
    const QString restoring = QStringLiteral("Server is now (restoring) backup");
    const EventCase cases[] = {
        {"stats, complete",
         {},
         {},
         event("stats", Json::array({statsText(true, 1000)})),
         "connecting",
         std::nullopt,
         "正在连接",
         "",
         true,
         ""},
        {"console output, empty",
         {},
         {},
         event("console output", Json::array({""})),
         "connecting",
         std::nullopt,
         "正在连接",
         "",
         false,
         ""},
        {"install output",
         {},
         {},
         event("install output", Json::array({"下载核心"})),
         "connecting",
         std::nullopt,
         "正在连接",
         "【安装中】 下载核心",
         true,
         ""},
        {"status while the list says installing",
         {{"installStatus", "installing"}},
         {},
         event("status", Json::array({"running"})),
         std::nullopt,
         "installing",
         "安装中",
         "服务器状态:安装中",
         true,
         ""},
        {"status",
         {},
         {},
         event("status", Json::array({"running"})),
         "running",
         std::nullopt,
         "运行中",
         "服务器状态:运行中",
         true,
         ""},
        {"status of another type",
         {},
         {},
         event("status", Json::array({7})),
         "connecting",
         std::nullopt,
         "正在连接",
         "",
         false,
         "处理status数据错误: "},
        {"install started",
         {},
         {event("status", Json::array({"running"}))},
         event("install started"),
         std::nullopt,
         "installing",
         "安装中",
         "",
         true,
         ""},
        {"install completed",
         {{"installStatus", "installing"}},
         {event("install started")},
         event("install completed"),
         "offline",
         std::nullopt,
         "已停止",
         "",
         true,
         ""},
        {"daemon message, restoring",
         {},
         {},
         event("daemon message", Json::array({restoring})),
         std::nullopt,
         "restore",
         "回档中",
         "【正在回档】 Server is now (restoring) backup",
         true,
         ""},
        {"daemon message, other",
         {},
         {},
         event("daemon message", Json::array({"hello"})),
         "connecting",
         std::nullopt,
         "正在连接",
         "",
         false,
         ""},
        {"backup restore completed",
         {},
         {event("daemon message", Json::array({restoring}))},
         event("backup restore completed"),
         "offline",
         std::nullopt,
         "已停止",
         "【回档完成】你现在可以启动服务器了",
         true,
         ""},
        {"unknown event",
         {},
         {},
         event("something new", Json::array({1})),
         "connecting",
         std::nullopt,
         "正在连接",
         "",
         false,
         ""},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto server = connected(kS1, c.fields);
        deliver(kS1, *server, c.before);
        const QString consoleBefore = console(*server);
        const qsizetype updatesBefore = updates.size();
        const qsizetype diagsBefore = diags.lines().size();
        deliver(kS1, *server, {c.frame});
        EXPECT_EQ(server->runningStatus, c.runningStatus);
        EXPECT_EQ(server->status, c.status);
        EXPECT_EQ(server->getDisplayStatusTitle(), c.title);
        // The marker's own line and notification come after the frame's.
        QStringList addedLines = console(*server).mid(consoleBefore.size()).trimmed().split(u'\n');
        addedLines.removeLast();
        const QString added = addedLines.join(u'\n');
        if (QString(c.line).isEmpty())
            EXPECT_EQ(added, "");
        else
            EXPECT_TRUE(added.contains(QString::fromUtf8(c.line))) << added.toStdString();
        EXPECT_EQ(updates.size() - updatesBefore - 1, c.notifies ? 1 : 0);
        const QStringList newDiags = diags.lines().mid(diagsBefore);
        if (QString(c.diagnostic).isEmpty())
            EXPECT_TRUE(newDiags.isEmpty()) << newDiags.join('|').toStdString();
        else
            EXPECT_EQ(newDiags.filter(c.diagnostic).size(), 1);
    }
}

TEST_F(DaemonTest, StatsTakeTheirValuesAndStatsWithoutNetworkKeepTheOldNetworkFigures) {
    auto server = connected();
    deliver(kS1, *server, {event("stats", Json::array({statsText(true, 1000)}))});
    EXPECT_EQ(server->liveUptime, 1000);
    EXPECT_EQ(server->liveCpu, 150.5);
    EXPECT_EQ(server->liveMemoryBytes, 1048576);
    EXPECT_EQ(server->liveDiskBytes, 2097152);
    EXPECT_EQ(server->liveRxBytes, 5);
    EXPECT_EQ(server->liveTxBytes, 6);

    const qsizetype updatesBefore = updates.size();
    deliver(kS1, *server, {event("stats", Json::array({statsText(false, 2000)}))});
    EXPECT_EQ(server->liveUptime, 2000);
    EXPECT_EQ(server->liveDiskBytes, 2097152);
    EXPECT_EQ(server->liveRxBytes, 5);
    EXPECT_EQ(server->liveTxBytes, 6);
    EXPECT_EQ(updates.size() - updatesBefore, 1); // the marker's
    EXPECT_EQ(diags.lines().filter("处理stats数据错误: ").size(), 1);
}

TEST_F(DaemonTest, TokenExpiringAuthenticatesAgainOnTheSameSocketWithTheNewToken) {
    auto server = connected();
    answerInfo(kS1, QStringLiteral("ws://127.0.0.1:1/never-used"), QStringLiteral("T2"));
    daemon.sendEvent(kS1, "token expiring");
    ASSERT_TRUE(
        waitUntil([&] { return daemon.receivedBy(kS1).contains(R"({"event":"auth","args":["T2"]})"); }));
    EXPECT_EQ(daemon.connectionsTo(kS1), 1);
    EXPECT_TRUE(diags.contains("服务器 服务器s1 的令牌即将过期，准备刷新..."));
    // The daemon's answer to the renewal changes nothing; statistics go on on the same socket.
    deliver(kS1, *server, {event("auth success")});
    EXPECT_TRUE(server->isAuthenticated);
    EXPECT_EQ(daemon.receivedBy(kS1).filter("send logs").size(), 1);
}

TEST_F(DaemonTest, FailedTokenRenewalLeavesTheConnectionAsItIs) {
    auto server = connected();
    backend.setAnswer("/servers/getWebsocket/s1", FakeAnswer::envelope(500, "令牌服务不可用"));
    daemon.sendEvent(kS1, "token expiring");
    ASSERT_TRUE(waitUntil([&] { return diags.contains("获取新的WebSocket令牌失败"); }));
    EXPECT_TRUE(diags.contains("获取WebSocket连接信息失败: "));
    EXPECT_TRUE(server->isAuthenticated);
    EXPECT_TRUE(daemon.isOpen(kS1));
}

TEST_F(DaemonTest, PowerGatingTable) {
    using A = CloudServerWebSocketService::PowerAction;
    struct Case {
        const char* state;
        bool authenticated;
        A action;
        bool sends;
    };
    const Case cases[] = {
        {"offline", true, A::Start, true},     {"starting", true, A::Start, false},
        {"running", true, A::Start, false},    {"offline", false, A::Start, false},
        {"running", true, A::Stop, true},      {"starting", true, A::Stop, true},
        {"stopping", true, A::Stop, false},    {"offline", true, A::Stop, false},
        {"running", false, A::Stop, false},    {"running", true, A::Restart, true},
        {"starting", true, A::Restart, false}, {"offline", true, A::Restart, false},
        {"stopping", true, A::Kill, true},     {"running", true, A::Kill, false},
        {"stopping", false, A::Kill, false},
    };
    auto server = connected();
    QStringList expected = daemon.receivedBy(kS1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.authenticated ? " authenticated " : " not authenticated ") +
                     std::to_string(int(c.action)));
        server->setRunningStatus(QString::fromLatin1(c.state));
        server->isAuthenticated = c.authenticated;
        EXPECT_EQ(service.canPerform(kS1, c.action), c.sends);
        const bool sent = c.action == A::Start     ? service.startServer(kS1)
                          : c.action == A::Stop    ? service.stopServer(kS1)
                          : c.action == A::Restart ? service.restartServer(kS1)
                                                   : service.killServer(kS1);
        EXPECT_EQ(sent, c.sends);
        if (c.sends) {
            const char* name = c.action == A::Start     ? "start"
                               : c.action == A::Stop    ? "stop"
                               : c.action == A::Restart ? "restart"
                                                        : "kill";
            expected << QStringLiteral(R"({"event":"set state","args":["%1"]})").arg(name);
        }
        EXPECT_EQ(server->runningStatus, QString::fromLatin1(c.state)); // the daemon reports the change
    }
    server->isAuthenticated = true;
    EXPECT_TRUE(service.sendCommand(kS1, "say 你好 \"世界\""));
    expected << R"({"event":"send command","args":["say 你好 \"世界\""]})";
    server->isAuthenticated = false;
    EXPECT_FALSE(service.sendCommand(kS1, "list"));
    EXPECT_FALSE(service.startServer("unknown"));
    EXPECT_FALSE(service.sendCommand("unknown", "list"));
    ASSERT_TRUE(waitUntil([&] { return daemon.receivedBy(kS1).size() >= expected.size(); }));
    EXPECT_EQ(daemon.receivedBy(kS1), expected);
}

TEST_F(DaemonTest, PassConnectsInListOrderAndMarksTheExpiredOneWithoutASocket) {
    answerInfo("s1");
    answerInfo("s3");
    backend.setAnswer("/servers/getWebsocket/s1",
                      FakeAnswer::ok(Json{{"socket", daemon.url("s1")}, {"token", "T"}}).heldBack());
    auto s1 = record("s1");
    auto s2 = record("s2", Json{{"state", "expire"}});
    auto s3 = record("s3");
    service.setServers({s1, s2, s3});
    EXPECT_EQ(s1->getDisplayStatusTitle(), "正在连接");
    EXPECT_FALSE(s2->statusTitle.has_value());
    EXPECT_FALSE(s3->runningStatus.has_value());
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(backend.count("/servers/getWebsocket/s3"), 0);

    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return s1->isAuthenticated && s3->isAuthenticated; }));
    EXPECT_EQ(s2->getDisplayStatusTitle(), "已过期");
    EXPECT_EQ(s2->getDisplayStatusColor(), QColor(0xE5, 0x39, 0x35));
    EXPECT_FALSE(s2->runningStatus.has_value());
    EXPECT_EQ(daemon.connectionsTo("s2"), 0);
    EXPECT_EQ(backend.count("/servers/getWebsocket/s2"), 0);
    // s1 connects (and its "auth" is queued) before s2 is marked, then s3 follows.
    ASSERT_GE(updates.size(), 4);
    EXPECT_EQ(updates.mid(0, 4), (QStringList{"s1", "s1", "s2", "s3"}));
    const auto requests = backend.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].apiPath, "/servers/getWebsocket/s1");
    EXPECT_EQ(requests[1].apiPath, "/servers/getWebsocket/s3");
    EXPECT_TRUE(service.statsTimerActive());
}

TEST_F(DaemonTest, AFailedInfoRequestGivesErrorAndTheNextServerStillConnects) {
    backend.setAnswer("/servers/getWebsocket/s1", FakeAnswer::envelope(500, "节点维护中"));
    answerInfo("s2");
    auto s1 = record("s1");
    auto s2 = record("s2");
    service.setServers({s1, s2});
    ASSERT_TRUE(waitUntil([&] { return s2->isAuthenticated; }));
    EXPECT_EQ(s1->runningStatus, "error");
    EXPECT_EQ(s1->getDisplayStatusTitle(), "无法连接，我们正在修复中...");
    EXPECT_EQ(daemon.connectionsTo("s1"), 0);
    EXPECT_TRUE(diags.contains("获取WebSocket连接信息失败: "));
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"节点维护中"});
}

TEST_F(DaemonTest, DisconnectClosesWithCode1000AndKeepsTheShownState) {
    auto server = connected();
    deliver(kS1, *server, {event("status", Json::array({"running"}))});
    const qsizetype updatesBefore = updates.size();
    service.disconnect(kS1);
    EXPECT_FALSE(server->isAuthenticated);
    EXPECT_EQ(server->getDisplayStatusTitle(), "运行中");
    EXPECT_FALSE(service.canPerform(kS1, CloudServerWebSocketService::PowerAction::Stop));
    EXPECT_FALSE(service.sendCommand(kS1, "list"));
    ASSERT_TRUE(waitUntil([&] { return daemon.closeCodeFrom(kS1) == 1000; }));
    EXPECT_EQ(updates.size(), updatesBefore);
    service.disconnect("unknown"); // nothing
}

TEST_F(DaemonTest, CloseByTheDaemonEndsAuthenticationAndKeepsTheState) {
    struct Case {
        const char* name;
        std::function<void(FakeDaemon&)> end;
    };
    const Case cases[] = {
        {"close 1001", [](FakeDaemon& d) { d.close("s1", QWebSocketProtocol::CloseCodeGoingAway); }},
        {"TCP dropped", [](FakeDaemon& d) { d.abort("s1"); }},
        {"cut mid-frame", [](FakeDaemon& d) { d.dropMidFrame("s1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto server = connected();
        deliver(kS1, *server, {event("status", Json::array({"running"}))});
        c.end(daemon);
        ASSERT_TRUE(waitUntil([&] { return !server->isAuthenticated; }));
        // The record shows its last state, or the connection error it was told about.
        EXPECT_TRUE(server->runningStatus == "running" || server->runningStatus == "error");
        EXPECT_FALSE(service.sendCommand(kS1, "list"));
    }
}

TEST_F(DaemonTest, ANewListWhileTheOldPassAwaitsItsInfoOpensNothingForTheOldList) {
    backend.setAnswer("/servers/getWebsocket/a1",
                      FakeAnswer::ok(Json{{"socket", daemon.url("a1")}, {"token", "T"}}).heldBack());
    auto a1 = record("a1");
    auto a2 = record("a2");
    answerInfo("a2");
    service.setServers({a1, a2});
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    auto b1 = record("b1");
    answerInfo("b1");
    service.setServers({b1});
    ASSERT_TRUE(waitUntil([&] { return b1->isAuthenticated; }));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return allAnswersHandled(ctx.context()); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(daemon.connectionsTo("a1"), 0);
    EXPECT_EQ(backend.count("/servers/getWebsocket/a2"), 0);
    EXPECT_FALSE(a2->runningStatus.has_value());
    EXPECT_EQ(service.servers(), (QList<std::shared_ptr<CloudServer>>{b1}));
}

TEST_F(DaemonTest, ANewListClosesAPendingSocket) {
    FakeDaemon silent;
    ASSERT_TRUE(silent.listen());
    answerInfo(kS1, silent.url(kS1));
    service.setServers({record(kS1)});
    ASSERT_TRUE(waitUntil([&] { return silent.receivedBy(kS1).size() == 1; }));
    service.setServers({});
    ASSERT_TRUE(waitUntil([&] { return silent.closeCodeFrom(kS1) == 1000; }));
}

TEST_F(DaemonTest, FramesOfAReplacedSocketNeverReachARecord) {
    auto old = connected();
    // Already on the wire when the new list arrives.
    daemon.sendEvent(kS1, "status", Json::array({"running"}));
    daemon.sendEvent(kS1, "console output", Json::array({"from the old socket"}));
    auto fresh = record(kS1);
    service.setServers({fresh});
    ASSERT_TRUE(waitUntil([&] { return fresh->isAuthenticated; }));
    deliver(kS1, *fresh, {});
    EXPECT_FALSE(console(*fresh).contains("from the old socket"));
    EXPECT_FALSE(console(*old).contains("from the old socket"));
    EXPECT_EQ(fresh->runningStatus, "connecting");
    EXPECT_EQ(daemon.connectionsTo(kS1), 2);
}

TEST_F(DaemonTest, ASignOutWhileAPassAwaitsItsInfoOpensNothing) {
    backend.setAnswer("/servers/getWebsocket/s1",
                      FakeAnswer::ok(Json{{"socket", daemon.url(kS1)}, {"token", "T"}}).heldBack());
    auto server = record(kS1);
    service.setServers({server});
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    ctx->session().advance();
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return allAnswersHandled(ctx.context()); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(daemon.attempts(), 0);
    EXPECT_FALSE(service.statsTimerActive());
}

TEST_F(DaemonTest, AddressTable) {
    struct Case {
        const char* name;
        QString address;
        bool opens;
    };
    const Case cases[] = {
        {"not a URI", QStringLiteral("::not a uri"), false},
        {"http", QStringLiteral("http://127.0.0.1:%1/servers/s1/ws").arg(daemon.port()), false},
        {"file", QStringLiteral("file:///etc/passwd"), false},
        {"no host", QStringLiteral("ws:///servers/s1/ws"), false},
        {"ws", daemon.url(kS1), true},
        {"wss", QStringLiteral("wss://127.0.0.1:%1/servers/s1/ws").arg(daemon.port()), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int attemptsBefore = daemon.attempts();
        answerInfo(kS1, c.address);
        auto server = record(kS1);
        service.setServers({server});
        if (c.opens) {
            ASSERT_TRUE(waitUntil([&] { return daemon.attempts() > attemptsBefore; }));
            EXPECT_FALSE(console(*server).contains("连接创建失败: "));
        } else {
            ASSERT_TRUE(waitUntil([&] { return server->runningStatus == "error"; }));
            EXPECT_TRUE(console(*server).contains("连接创建失败: 不支持的连接地址"));
            EXPECT_TRUE(diags.contains("WebSocket连接创建失败: 不支持的连接地址"));
            EXPECT_EQ(daemon.attempts(), attemptsBefore);
            EXPECT_FALSE(server->isAuthenticated);
        }
    }
}

TEST_F(DaemonTest, AConnectionErrorWritesOneRedLineAndTheErrorState) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close(); // nothing listens there any more
    answerInfo(kS1, QStringLiteral("ws://127.0.0.1:%1/servers/s1/ws").arg(port));
    auto server = record(kS1);
    service.setServers({server});
    ASSERT_TRUE(waitUntil([&] { return server->runningStatus == "error"; }));
    EXPECT_EQ(console(*server).count("连接错误: "), 1);
    EXPECT_EQ(diags.lines().filter("WebSocket连接错误: ").size(), 1);
    EXPECT_EQ(server->getDisplayStatusTitle(), "无法连接，我们正在修复中...");
}

TEST_F(DaemonTest, TheTokenAppearsInNoDiagnosticToastOrConsoleLine) {
    const QString token = QStringLiteral("TOKEN-SECRET-7f3a");
    const QString query = QStringLiteral("sig=QUERY-SECRET-99");
    daemon.acceptAuth(token);
    answerInfo(kS1, daemon.url(kS1) + u'?' + query, token);
    auto server = record(kS1);
    service.setServers({server});
    ASSERT_TRUE(waitUntil([&] { return server->isAuthenticated; }));
    // The daemon echoes secrets back in every kind of frame the client reports on.
    daemon.send(kS1, "{not json " + token + " " + query);
    daemon.sendEvent(kS1, "console output", Json::array({"token is " + token.toStdString()}));
    daemon.sendEvent(kS1, "stats", Json::array({"{" + token.toStdString()}));
    backend.setAnswer("/servers/getWebsocket/s1", FakeAnswer::envelope(500, "失败"));
    daemon.sendEvent(kS1, "token expiring");
    ASSERT_TRUE(waitUntil([&] { return diags.contains("获取新的WebSocket令牌失败"); }));
    daemon.abort(kS1);
    ASSERT_TRUE(waitUntil([&] { return !server->isAuthenticated; }));
    QStringList everything = diags.lines();
    for (const auto& t : ctx.toasts().all())
        everything << t.text;
    everything << console(*server) << server->toString()
               << WebsocketInfo{daemon.url(kS1) + u'?' + query, token}.toString();
    for (const QString& text : everything) {
        EXPECT_FALSE(text.contains(token)) << text.toStdString();
        EXPECT_FALSE(text.contains("TOKEN-SECRET")) << text.toStdString();
    }
    for (const QString& text : diags.lines() + QStringList{console(*server)})
        EXPECT_FALSE(text.contains("QUERY-SECRET")) << text.toStdString();
}

TEST_F(DaemonTest, TheStatisticsTimerAsksAuthenticatedServersAndKeepsRunningAfterDisconnect) {
    service.setStatsInterval(std::chrono::milliseconds(20));
    auto server = connected();
    ASSERT_TRUE(waitUntil([&] { return daemon.receivedBy(kS1).filter("send stats").size() >= 3; }));
    service.disconnectAll();
    EXPECT_TRUE(service.statsTimerActive());
    service.setServers({});
    ASSERT_TRUE(waitUntil([&] { return service.statsTimerActive(); }));
    EXPECT_TRUE(service.servers().isEmpty());
}
