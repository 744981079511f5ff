#include "os/process_runner.h"
#include "support/diag_capture.h"
#include "support/fake_process_runner.h"
#include "support/fake_system_commands.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "utils/network_utils.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace orvo;
using test::runTask;
using FakeRunner = test::FakeProcessRunner;

namespace {

QByteArray gbk(const QString& text) {
    QStringEncoder encoder("GBK");
    EXPECT_TRUE(encoder.isValid());
    return encoder.encode(text);
}

ProcessResult exited(int code, QByteArray out, QByteArray err = {}) {
    return ProcessResult{code, out, err};
}

const char* const kEnglishPing = "\r\nPinging 127.0.0.1 with 32 bytes of data:\r\n"
                                 "Reply from 127.0.0.1: bytes=32 time=23ms TTL=128\r\n\r\n"
                                 "Ping statistics for 127.0.0.1:\r\n"
                                 "    Packets: Sent = 1, Received = 1, Lost = 0 (0% loss),\r\n"
                                 "Approximate round trip times in milli-seconds:\r\n"
                                 "    Minimum = 23ms, Maximum = 23ms, Average = 23ms\r\n";

QString chinesePing(const QString& reply) {
    return QStringLiteral("\r\n正在 Ping 127.0.0.1 具有 32 字节的数据:\r\n") + reply +
           QStringLiteral("\r\n\r\n127.0.0.1 的 Ping 统计信息:\r\n"
                          "    数据包: 已发送 = 1，已接收 = 1，丢失 = 0 (0% 丢失)，\r\n"
                          "往返行程的估计时间(以毫秒为单位):\r\n"
                          "    最短 = 0ms，最长 = 0ms，平均 = 0ms\r\n");
}

QString netstatListing(const QString& header, const QStringList& rows) {
    return header + QStringLiteral("\r\n\r\n") + rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

const QStringList kRows = {
    QStringLiteral("  TCP    0.0.0.0:135            0.0.0.0:0              LISTENING       1084"),
    QStringLiteral("  TCP    127.0.0.1:17715        0.0.0.0:0              LISTENING       9120"),
    QStringLiteral("  TCP    192.168.1.5:50000      20.1.2.3:443           ESTABLISHED     5532"),
    QStringLiteral("  TCP    [::]:8080              [::]:0                 LISTENING       4"),
    QStringLiteral("  UDP    0.0.0.0:4445           *:*                                    888"),
};

} // namespace

TEST(NetworkUtils, PingOutputs) {
    const struct {
        const char* name;
        ProcessResult result;
        QByteArray encoding;
        int expected;
    } cases[] = {
        {"English reply", exited(0, kEnglishPing), "GBK", 23},
        {"Chinese reply in GBK",
         exited(0, gbk(chinesePing(QStringLiteral("来自 127.0.0.1 的回复: 字节=32 时间=5ms TTL=128")))),
         "GBK", 5},
        {"Chinese under one millisecond",
         exited(0, gbk(chinesePing(QStringLiteral("来自 127.0.0.1 的回复: 字节=32 时间<1ms TTL=128")))),
         "GBK", 1},
        {"traditional characters",
         exited(0, QStringLiteral("回覆自 10.0.0.1: 位元組=32 時間=7ms TTL=64").toUtf8()), "UTF-8", 7},
        {"upper case", exited(0, "Reply from 10.0.0.1: bytes=32 TIME=12MS TTL=64"), "GBK", 12},
        {"zero with <1ms elsewhere", exited(0, "Reply: time=0ms (<1ms)"), "GBK", 1},
        {"timed out",
         exited(1, gbk(QStringLiteral("\r\n正在 Ping 10.9.9.9 具有 32 字节的数据:\r\n请求超时。\r\n"))),
         "GBK", -1},
        {"success without a time", exited(0, "Reply from 10.0.0.1: Destination host unreachable."), "GBK",
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRunner runner;
        runner.encoding = c.encoding;
        runner.answer("ping", c.result);
        EXPECT_EQ(runTask(NetworkUtils::pingIp(runner, "127.0.0.1")), c.expected);
        ASSERT_EQ(runner.calls.size(), 1u);
        EXPECT_EQ(runner.calls[0].program, QStringLiteral("ping"));
        EXPECT_EQ(runner.calls[0].arguments, QStringList({"-n", "1", "-w", "2000", "127.0.0.1"}));
    }
}

TEST(NetworkUtils, PingFailuresGiveMinusOne) {
    test::DiagCapture diag;
    FakeRunner runner;
    runner.answer("ping", FakeRunner::Answer::cannotRun("\"ping\" is not available on this system"));
    EXPECT_EQ(runTask(NetworkUtils::pingIp(runner, "10.0.0.1")), -1);
    EXPECT_TRUE(diag.contains(QStringLiteral("ping 错误: \"ping\" is not available")));

    // Texts that ping would read as switches or that are no address never reach the command.
    for (const char* bad : {"-t", "", "10.0.0.1 -t", "a;b", "host\nname", "-n 100 10.0.0.1"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(runTask(NetworkUtils::pingIp(runner, QString::fromUtf8(bad))), -1);
    }
    EXPECT_EQ(runner.calls.size(), 1u);
    for (const char* good : {"10.147.17.1", "::1", "fe80::1%12", "node-1.example.com"})
        EXPECT_TRUE(NetworkUtils::isPingableAddress(QString::fromUtf8(good))) << good;
}

TEST(NetworkUtils, PortListeningInEnglishAndChineseListings) {
    const struct {
        const char* name;
        QByteArray bytes;
    } listings[] = {
        {"English",
         netstatListing(QStringLiteral("\r\nActive Connections\r\n\r\n  Proto  Local Address          "
                                       "Foreign Address        State           PID"),
                        kRows)
             .toLatin1()},
        {"Chinese in GBK",
         gbk(netstatListing(QStringLiteral("\r\n活动连接\r\n\r\n  协议  本地地址          外部地址        "
                                           "状态           PID"),
                            kRows))},
    };
    const struct {
        int port;
        bool occupied;
    } ports[] = {{135, true},   {17715, true}, {8080, true}, {50000, false},
                 {4445, false}, {80, false},   {13, false}};
    for (const auto& l : listings) {
        for (const auto& p : ports) {
            SCOPED_TRACE(std::string(l.name) + " " + std::to_string(p.port));
            FakeRunner runner;
            runner.answer("netstat", exited(0, l.bytes));
            EXPECT_EQ(runTask(NetworkUtils::isPortOccupied(runner, p.port)), p.occupied);
            ASSERT_EQ(runner.calls.size(), 1u);
            EXPECT_EQ(runner.calls[0].program, QStringLiteral("netstat"));
            EXPECT_EQ(runner.calls[0].arguments, QStringList({"-ano"}));
        }
    }
}

TEST(NetworkUtils, NetstatFailureRaises) {
    FakeRunner runner;
    runner.answer("netstat", exited(1, {}, gbk(QStringLiteral("拒绝访问。\r\n"))));
    try {
        runTask(NetworkUtils::isPortOccupied(runner, 80));
        FAIL() << "no error";
    } catch (const NetworkCommandError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("netstat命令执行失败: 拒绝访问。"));
    }
    FakeRunner missing;
    missing.answer("netstat", FakeRunner::Answer::cannotRun("\"netstat\" is not available on this system"));
    EXPECT_THROW(runTask(NetworkUtils::isPortOccupied(missing, 80)), NetworkCommandError);
    EXPECT_THROW(runTask(NetworkUtils::findAvailablePort(missing, 80)), NetworkCommandError);
}

TEST(NetworkUtils, FindAvailablePort) {
    QStringList busy;
    for (int port = 9000; port < 9100; ++port)
        busy << QStringLiteral("  TCP    0.0.0.0:%1           0.0.0.0:0              LISTENING       4")
                    .arg(port);
    const QByteArray allBusy = netstatListing(QStringLiteral("Active Connections"), busy).toLatin1();

    FakeRunner runner;
    runner.answer("netstat", exited(0, allBusy));
    EXPECT_EQ(runTask(NetworkUtils::findAvailablePort(runner, 9000)), std::nullopt);
    EXPECT_EQ(runTask(NetworkUtils::findAvailablePort(runner, 9050)), std::optional<int>(9100));
    EXPECT_EQ(runTask(NetworkUtils::findAvailablePort(runner, 8990)), std::optional<int>(8990));
    EXPECT_EQ(runner.calls.size(), 3u); // one listing per search
    // Ports past 65535 do not exist.
    QStringList top;
    for (int port = 65530; port <= 65535; ++port)
        top << QStringLiteral("  TCP    0.0.0.0:%1           0.0.0.0:0              LISTENING       4")
                   .arg(port);
    FakeRunner high;
    high.answer("netstat", exited(0, netstatListing(QStringLiteral("x"), top).toLatin1()));
    EXPECT_EQ(runTask(NetworkUtils::findAvailablePort(high, 65530)), std::nullopt);
}

// The forms without a runner are the context's system commands, whatever the system.
TEST(NetworkUtils, AnswersThroughTheContextsSystemCommands) {
    test::TestContext ctx;
    auto& commands = ctx->provide<SystemCommands>(std::make_unique<test::FakeSystemCommands>());
    commands.pings.insert(QStringLiteral("127.0.0.1"), 3);
    commands.listening = {9000, 9001};
    EXPECT_EQ(runTask(NetworkUtils::pingIp("127.0.0.1")), 3);
    EXPECT_EQ(runTask(NetworkUtils::pingIp("10.0.0.9")), -1);
    EXPECT_TRUE(runTask(NetworkUtils::isPortOccupied(9001)));
    EXPECT_FALSE(runTask(NetworkUtils::isPortOccupied(9002)));
    EXPECT_EQ(runTask(NetworkUtils::findAvailablePort(9000)), std::optional<int>(9002));
    EXPECT_EQ(commands.calls, QStringList({"pingIp 127.0.0.1", "pingIp 10.0.0.9", "listeningPorts",
                                           "listeningPorts", "listeningPorts"}));

    commands.portsError = "无法读取端口列表: /proc/net/tcp";
    EXPECT_THROW(runTask(NetworkUtils::findAvailablePort(9000)), NetworkCommandError);
}
