#include "os/linux/no_system_folder.h"
#include "os/linux/proc_process_enumerator.h"
#include "services/platform/desktop/linux_system_commands.h"
#include "services/platform/desktop/windows_system_commands.h"
#include "support/fake_os.h"
#include "support/fake_process_enumerator.h"
#include "support/fake_process_runner.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace orvo;
using test::FakeProcessRunner;
using test::runTask;
using test::waitUntil;
using Answer = FakeProcessRunner::Answer;

namespace {

QByteArray gbk(const QString& text) {
    return QStringEncoder("GBK").encode(text);
}

const QString kTasklist = QStringLiteral("C:\\Windows\\System32\\tasklist.exe");
const QString kTaskkill = QStringLiteral("C:\\Windows\\System32\\taskkill.exe");
const QString kNetsh = QStringLiteral("C:\\Windows\\System32\\netsh.exe");
const QString kPing = QStringLiteral("C:\\Windows\\System32\\ping.exe");
const QString kNetstat = QStringLiteral("C:\\Windows\\System32\\netstat.exe");

class WindowsCommandsTest : public ::testing::Test {
protected:
    FakeProcessRunner runner;
    test::FakeSystemFolder folder;
    WindowsSystemCommands commands{runner, folder};
};

} // namespace

TEST_F(WindowsCommandsTest, RunsTheSystemFoldersProgramsWithTheirFixedArguments) {
    runner.answer(kTasklist,
                  Answer::exited(0, "\"orvo-network_x64.exe\",\"4242\",\"Console\",\"1\",\"9,876 K\"\r\n"));
    runner.answer(kTaskkill, Answer::exited(0));
    runner.answer(kNetsh, Answer::exited(0, "Ok.\r\n"));
    runner.answer(kPing, Answer::exited(0, "Reply from 127.0.0.1: bytes=32 time=4ms TTL=128\r\n"));
    runner.answer(kNetstat, Answer::exited(0, "  TCP    127.0.0.1:9993   0.0.0.0:0   LISTENING   12\r\n"));

    EXPECT_TRUE(runTask(commands.isImageRunning("orvo-network_x64.exe")));
    EXPECT_TRUE(runTask(commands.killAll("WinIPBroadcast.exe")));
    runTask(commands.disableFirewall());
    EXPECT_EQ(runTask(commands.pingIp("127.0.0.1")), 4);
    EXPECT_EQ(runTask(commands.listeningPorts()), QSet<int>({9993}));

    const struct {
        QString program;
        QStringList arguments;
    } expected[] = {
        {kTasklist, {"/FI", "IMAGENAME eq orvo-network_x64.exe", "/FO", "CSV", "/NH"}},
        {kTaskkill, {"/F", "/IM", "WinIPBroadcast.exe"}},
        {kNetsh, {"advfirewall", "set", "allprofiles", "state", "off"}},
        {kPing, {"-n", "1", "-w", "2000", "127.0.0.1"}},
        {kNetstat, {"-ano"}},
    };
    ASSERT_EQ(runner.calls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].program.toStdString());
        EXPECT_EQ(runner.calls[i].program, expected[i].program);
        EXPECT_EQ(runner.calls[i].arguments, expected[i].arguments);
        EXPECT_FALSE(runner.calls[i].started);
        EXPECT_EQ(runner.calls[i].runOptions.timeout, std::chrono::seconds(30))
            << "every command has a time-out";
    }
}

TEST_F(WindowsCommandsTest, FindsTheImageNameInTasklistsListing) {
    const struct {
        const char* what;
        Answer answer;
        bool running;
    } cases[] = {
        {"listed", Answer::exited(0, "\"WinIPBroadcast.exe\",\"880\",\"Services\",\"0\",\"4,120 K\"\r\n"),
         true},
        {"listed in other case",
         Answer::exited(0, "\"WINIPBROADCAST.EXE\",\"880\",\"Services\",\"0\",\"4,120 K\"\r\n"), true},
        {"nothing matches, in Chinese",
         Answer::exited(0, gbk(QStringLiteral("信息: 没有运行的任务匹配指定标准。\r\n"))), false},
        {"nothing matches, in English",
         Answer::exited(0, "INFO: No tasks are running which match the specified criteria.\r\n"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeProcessRunner scripted;
        scripted.answer(kTasklist, c.answer);
        WindowsSystemCommands windows(scripted, folder);
        EXPECT_EQ(runTask(windows.isImageRunning("WinIPBroadcast.exe")), c.running);
    }
}

TEST_F(WindowsCommandsTest, ReportsWhatTheCommandsCouldNotDo) {
    runner.answer(kTasklist, Answer::exited(1, {}, gbk(QStringLiteral("错误: 拒绝访问。\r\n"))));
    try {
        runTask(commands.isImageRunning("orvo-network_x64.exe"));
        FAIL() << "a failed listing is no answer";
    } catch (const ProcessError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("\"tasklist\" failed with exit code 1: 错误: 拒绝访问。"));
    }
    runner.answer(kTaskkill,
                  Answer::exited(128, gbk(QStringLiteral("错误: 没有找到进程 \"WinIPBroadcast.exe\"。"))));
    EXPECT_FALSE(runTask(commands.killAll("WinIPBroadcast.exe"))) << "nothing was running";
    runner.answer(
        kNetsh, Answer::exited(1, "The requested operation requires elevation (Run as administrator).\r\n"));
    EXPECT_THROW(runTask(commands.disableFirewall()), ProcessError);

    // A hung command fails when the runner ends it at its time-out.
    runner.answer(kTaskkill, Answer::hang());
    QCoro::Task<bool> killing = commands.killAll("orvo-network_x64.exe");
    ASSERT_TRUE(runner.calls.back().pending);
    runner.calls.back().pending->timeOut();
    EXPECT_THROW(runTask(std::move(killing)), ProcessError);

    // Without a system folder nothing is started at all.
    test::FakeSystemFolder none(L"");
    FakeProcessRunner untouched;
    WindowsSystemCommands homeless(untouched, none);
    EXPECT_THROW(runTask(homeless.isImageRunning("x.exe")), ProcessError);
    EXPECT_THROW(runTask(homeless.killAll("x.exe")), ProcessError);
    EXPECT_THROW(runTask(homeless.disableFirewall()), ProcessError);
    EXPECT_EQ(runTask(homeless.pingIp("127.0.0.1")), -1);
    EXPECT_THROW(runTask(homeless.listeningPorts()), NetworkCommandError);
    EXPECT_TRUE(untouched.calls.empty());
}

TEST_F(WindowsCommandsTest, CountsOnlyTheLocalAddressOfListeningRows) {
    const QByteArray listing =
        "\r\nActive Connections\r\n\r\n  Proto  Local Address          Foreign Address        State          "
        " PID\r\n"
        "  TCP    0.0.0.0:80800          0.0.0.0:0              LISTENING       4\r\n"
        "  TCP    192.168.1.5:50000      20.1.2.3:9993          ESTABLISHED     5532\r\n"
        "  TCP    127.0.0.1:50001        127.0.0.1:17715        LISTENING       77\r\n"
        "  TCP    [::1]:9994             [::]:0                 LISTENING       78\r\n"
        "  TCP    127.0.0.1:9995         127.0.0.1:61000        TIME_WAIT       0\r\n"
        "  UDP    0.0.0.0:9996           *:*                                    888\r\n";
    runner.answer(kNetstat, Answer::exited(0, listing));
    const QSet<int> listening = runTask(commands.listeningPorts());
    EXPECT_EQ(listening, QSet<int>({50001, 9994}));
    for (const int port : {8080, 80800, 9993, 17715, 9995, 9996})
        EXPECT_FALSE(listening.contains(port)) << port;

    // A listing cut short at its cap could hide a listener.
    Answer cut = Answer::exited(0, listing);
    cut.result.outputTruncated = true;
    FakeProcessRunner capped;
    capped.answer(kNetstat, cut);
    EXPECT_THROW(runTask(WindowsSystemCommands(capped, folder).listeningPorts()), NetworkCommandError);
}

TEST(LinuxCommands, PingsThroughUsrBinPingAndReadsItsReplyLine) {
    const struct {
        const char* what;
        Answer answer;
        int expected;
    } cases[] = {
        {"under a millisecond",
         Answer::exited(0, "PING 127.0.0.1 (127.0.0.1) 56(84) bytes of data.\n"
                           "64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.045 ms\n\n"
                           "--- 127.0.0.1 ping statistics ---\n"
                           "1 packets transmitted, 1 received, 0% packet loss, time 0ms\n"
                           "rtt min/avg/max/mdev = 0.045/0.045/0.045/0.000 ms\n"),
         1},
        {"milliseconds cut to whole ones",
         Answer::exited(0, "64 bytes from 10.147.17.1: icmp_seq=1 ttl=64 time=23.4 ms\n"), 23},
        {"whole milliseconds",
         Answer::exited(0, "64 bytes from 10.147.17.1: icmp_seq=1 ttl=64 time=120 ms\n"), 120},
        {"below one, written with <", Answer::exited(0, "reply time<1 ms\n"), 1},
        {"no reply",
         Answer::exited(1, "PING 10.147.17.9 (10.147.17.9) 56(84) bytes of data.\n\n"
                           "--- 10.147.17.9 ping statistics ---\n"
                           "1 packets transmitted, 0 received, 100% packet loss, time 0ms\n"),
         -1},
        {"success without a time", Answer::exited(0, "1 packets transmitted, 1 received\n"), -1},
        {"ping missing", Answer::cannotRun("\"/usr/bin/ping\" does not exist"), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeProcessRunner runner;
        runner.answer(LinuxSystemCommands::kPingProgram, c.answer);
        LinuxSystemCommands commands(runner, std::make_unique<test::FakeProcessEnumerator>());
        EXPECT_EQ(runTask(commands.pingIp("127.0.0.1")), c.expected);
        ASSERT_EQ(runner.calls.size(), 1u);
        EXPECT_EQ(runner.calls[0].program, QStringLiteral("/usr/bin/ping"));
        EXPECT_EQ(runner.calls[0].arguments, QStringList({"-c", "1", "-W", "2", "127.0.0.1"}));
    }

    FakeProcessRunner runner;
    LinuxSystemCommands commands(runner, std::make_unique<test::FakeProcessEnumerator>());
    for (const char* refused : {"-n", "", "10.0.0.1 -t"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(runTask(commands.pingIp(QString::fromUtf8(refused))), -1);
    }
    EXPECT_TRUE(runner.calls.empty()) << "nothing was started";
}

TEST(LinuxCommands, SeesListeningSocketsOnLoopbackAndNotClosedOnes) {
    FakeProcessRunner runner;
    LinuxSystemCommands commands(runner, std::make_unique<test::FakeProcessEnumerator>());
    QTcpServer v4;
    ASSERT_TRUE(v4.listen(QHostAddress::LocalHost, 0));
    QTcpServer v6;
    const bool hasV6 = v6.listen(QHostAddress::LocalHostIPv6, 0);
    QSet<int> listening = runTask(commands.listeningPorts());
    EXPECT_TRUE(listening.contains(v4.serverPort()));
    if (hasV6)
        EXPECT_TRUE(listening.contains(v6.serverPort()));
    else
        ADD_FAILURE() << "no IPv6 loopback to listen on";

    const int closed = v4.serverPort();
    v4.close();
    listening = runTask(commands.listeningPorts());
    EXPECT_FALSE(listening.contains(closed));
    EXPECT_TRUE(runner.calls.empty());

    QTemporaryDir empty;
    LinuxSystemCommands unreadable(runner, std::make_unique<test::FakeProcessEnumerator>(), empty.path());
    try {
        runTask(unreadable.listeningPorts());
        FAIL() << "no error";
    } catch (const NetworkCommandError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("无法读取端口列表: ") + empty.path() + "/net/tcp");
    }
}

TEST(LinuxCommands, ReadsOnlyTheListenEntriesOfTheSocketTables) {
    const QByteArray table =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 0100007F:2705 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 1 1\n"
        "   1: 0100007F:C350 0100007F:2706 01 00000000:00000000 00:00000000 00000000  1000        0 2 1\n"
        "   2: 00000000000000000000000001000000:2707 00000000000000000000000000000000:0000 0A 0 0 0 0 0 3\n";
    EXPECT_EQ(LinuxSystemCommands::readListeningPorts(table), QSet<int>({9989, 9991}));
}

TEST(LinuxCommands, EndsTheUsersOwnProcessOfThatExecutableName) {
    QTemporaryDir folder;
    const QString image =
        QStringLiteral("orvo-helper-%1-%2").arg(::getpid()).arg(QDateTime::currentMSecsSinceEpoch());
    const QString copy = QDir(folder.path()).filePath(image);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVO_TEST_HELPER), copy));
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QProcess helper;
    helper.start(copy, {"hang", QDir(folder.path()).filePath("pid")});
    ASSERT_TRUE(helper.waitForStarted());

    FakeProcessRunner runner;
    LinuxSystemCommands commands(runner, std::make_unique<os::ProcProcessEnumerator>());
    EXPECT_TRUE(runTask(commands.isImageRunning(image)));
    EXPECT_FALSE(runTask(commands.isImageRunning(image.left(image.size() - 1)))) << "the whole name";
    EXPECT_TRUE(runTask(commands.killAll(image)));
    ASSERT_TRUE(waitUntil([&] { return helper.state() == QProcess::NotRunning; }));
    EXPECT_EQ(helper.exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(runTask(commands.isImageRunning(image)));
    EXPECT_FALSE(runTask(commands.killAll(image))) << "none left";
    EXPECT_TRUE(runner.calls.empty());
}

TEST(LinuxCommands, NeverTouchesAnotherUsersProcessOrOneThatOnlyCallsItselfSo) {
    QTemporaryDir folder;
    const QString image = QStringLiteral("orvo-foreign-%1").arg(::getpid());
    const QString copy = QDir(folder.path()).filePath(image);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVO_TEST_HELPER), copy));
    QProcess helper;
    helper.start(copy, {"hang", QDir(folder.path()).filePath("pid")});
    ASSERT_TRUE(helper.waitForStarted());

    auto processes = std::make_unique<test::FakeProcessEnumerator>();
    os::RawProcess foreign;
    foreign.pid = static_cast<std::uint32_t>(helper.processId());
    foreign.name = image.toStdString();
    foreign.path = copy.toStdString();
    foreign.owner = ::getuid() + 1;
    os::RawProcess renamed;
    renamed.pid = static_cast<std::uint32_t>(helper.processId());
    renamed.name = "WinIPBroadcast.exe"; // what its command line says
    renamed.path = "/opt/elsewhere/other-program";
    renamed.owner = ::getuid();
    processes->processes = {foreign, renamed};
    FakeProcessRunner runner;
    LinuxSystemCommands commands(runner, std::move(processes));

    EXPECT_FALSE(runTask(commands.isImageRunning(image)));
    EXPECT_FALSE(runTask(commands.killAll(image)));
    EXPECT_FALSE(runTask(commands.killAll("WinIPBroadcast.exe")));
    EXPECT_FALSE(helper.waitForFinished(200)) << "still running";
    helper.kill();
    helper.waitForFinished();
}

TEST(LinuxCommands, HasNoFirewallToSwitchOff) {
    FakeProcessRunner runner;
    LinuxSystemCommands commands(runner, std::make_unique<test::FakeProcessEnumerator>());
    try {
        runTask(commands.disableFirewall());
        FAIL() << "no error";
    } catch (const ProcessError& e) {
        EXPECT_NE(std::string(e.what()).find("not available"), std::string::npos);
    }
    EXPECT_TRUE(runner.calls.empty());
}
