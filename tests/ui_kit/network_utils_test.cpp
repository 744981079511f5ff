#include "os/process_runner.h"
#include "support/diag_capture.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "utils/network_utils.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

using namespace orvo;
using test::runTask;

namespace {

QByteArray gbk(const QString& text) {
    QStringEncoder encoder("GBK");
    EXPECT_TRUE(encoder.isValid());
    return encoder.encode(text);
}

// Canned command output, as a Chinese or English Windows writes it; records every call.
class FakeRunner final : public ProcessRunner {
public:
    struct Call {
        QString program;
        QStringList arguments;
    };
    std::deque<std::variant<ProcessResult, std::string>> answers; // a string: the command cannot run
    std::vector<Call> calls;
    QByteArray encoding = "GBK";

    QCoro::Task<ProcessResult> run(QString program, QStringList arguments) override {
        calls.push_back({program, arguments});
        if (answers.empty())
            throw ProcessError("no canned answer");
        auto answer = answers.front();
        if (answers.size() > 1)
            answers.pop_front();
        if (auto* error = std::get_if<std::string>(&answer))
            throw ProcessError(*error);
        co_return std::get<ProcessResult>(answer);
    }
    QByteArray outputEncoding() const override { return encoding; }
};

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
        runner.answers.push_back(c.result);
        EXPECT_EQ(runTask(NetworkUtils::pingIp(runner, "127.0.0.1")), c.expected);
        ASSERT_EQ(runner.calls.size(), 1u);
        EXPECT_EQ(runner.calls[0].program, QStringLiteral("ping"));
        EXPECT_EQ(runner.calls[0].arguments, QStringList({"-n", "1", "-w", "2000", "127.0.0.1"}));
    }
}

TEST(NetworkUtils, PingFailuresGiveMinusOne) {
    test::DiagCapture diag;
    FakeRunner runner;
    runner.answers.push_back(std::string("\"ping\" is not available on this system"));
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
            runner.answers.push_back(exited(0, l.bytes));
            EXPECT_EQ(runTask(NetworkUtils::isPortOccupied(runner, p.port)), p.occupied);
            ASSERT_EQ(runner.calls.size(), 1u);
            EXPECT_EQ(runner.calls[0].program, QStringLiteral("netstat"));
            EXPECT_EQ(runner.calls[0].arguments, QStringList({"-ano"}));
        }
    }
}

TEST(NetworkUtils, NetstatFailureRaises) {
    FakeRunner runner;
    runner.answers.push_back(exited(1, {}, gbk(QStringLiteral("拒绝访问。\r\n"))));
    try {
        runTask(NetworkUtils::isPortOccupied(runner, 80));
        FAIL() << "no error";
    } catch (const NetworkCommandError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("netstat命令执行失败: 拒绝访问。"));
    }
    FakeRunner missing;
    missing.answers.push_back(std::string("\"netstat\" is not available on this system"));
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
    runner.answers.push_back(exited(0, allBusy));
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
    high.answers.push_back(exited(0, netstatListing(QStringLiteral("x"), top).toLatin1()));
    EXPECT_EQ(runTask(NetworkUtils::findAvailablePort(high, 65530)), std::nullopt);
}

TEST(NetworkUtils, UsesTheContextRunner) {
    test::TestContext ctx;
    auto& runner = ctx->provide<ProcessRunner>(std::make_unique<FakeRunner>());
    runner.answers.push_back(exited(0, kEnglishPing));
    EXPECT_EQ(runTask(NetworkUtils::pingIp("127.0.0.1")), 23);
    EXPECT_EQ(runner.calls.size(), 1u);
}

TEST(SystemProcessRunner, WindowsCommandsAreNotAvailableHere) {
    SystemProcessRunner runner;
    try {
        runTask(runner.run("ping", {"-n", "1", "127.0.0.1"}));
        FAIL() << "ran";
    } catch (const ProcessError& e) {
        EXPECT_NE(std::string(e.what()).find("not available"), std::string::npos);
    }
}

TEST(SystemProcessRunner, RunsFromItsFolderWithAnArgumentList) {
    QTemporaryDir folder;
    QFile script(QDir(folder.path()).filePath("show-args"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\"\necho oops >&2\nexit 3\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    SystemProcessRunner runner(folder.path());
    const ProcessResult r = runTask(runner.run("show-args", {"a b", "$HOME", ";ls", "|cat"}));
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.standardOutput, QByteArray("a b\n$HOME\n;ls\n|cat\n")); // nothing was read by a shell
    EXPECT_EQ(r.standardError, QByteArray("oops\n"));

    for (const char* name : {"../show-args", "/bin/sh", "sub/show-args", "-x", "", "missing"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(runTask(runner.run(QString::fromUtf8(name), {})), ProcessError);
    }
}
