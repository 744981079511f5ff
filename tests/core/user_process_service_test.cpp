// The activity report: which watched programs are reported, the report cycle against the fake
// backend, and what happens around sign-in and sign-out.
#include "app/startup_process_monitor.h"
#include "models/user/process_submit_data.h"
#include "services/api_service.h"
#include "services/process_service.h"
#include "services/user/session_hooks.h"
#include "services/user/user_service.h"
#include "services/user_process_service.h"
#include "support/diag_capture.h"
#include "support/fake_backend.h"
#include "support/fake_process_enumerator.h"
#include "support/fake_process_window_enumerator.h"
#include "support/fake_secret_store.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;
using test::FakeAnswer;

namespace {

ProcessInfo process(qint64 pid, const QString& name, QStringList titles = {}) {
    ProcessInfo p;
    p.pid = pid;
    p.name = name;
    p.windowTitles = std::move(titles);
    p.startTime = QDateTime(QDate(2026, 1, 15), QTime(9, 30, 5, 120));
    return p;
}

const std::vector<ServerProcessInfo> kWatched = {{"g1", "javaw.exe"},   {"m1", "cloudmusic.exe"},
                                                 {"m2", "QQMusic.exe"}, {"m3", "KuGou.exe"},
                                                 {"g2", "cs2.exe"},     {"g3", "GenshinImpact.exe"}};

QStringList reported(const std::vector<ProcessSubmitData>& entries) {
    QStringList out;
    for (const auto& e : entries)
        out << QStringLiteral("%1:%2:%3").arg(e.processId).arg(e.processPid).arg(e.remark.value_or("-"));
    return out;
}

} // namespace

TEST(UserProcessEntries, PicksTheWatchedProgramsAsThePlayersShowThem) {
    struct Case {
        const char* name;
        std::vector<ProcessInfo> local;
        QStringList expected;
    } cases[] = {
        {"Minecraft: of two javaw processes the one with its window",
         {process(10, "javaw.exe"), process(11, "javaw.exe", {"Minecraft 1.20.1"})},
         {"g1:11:-"}},
        {"another Java program is no Minecraft", {process(10, "javaw.exe", {"IntelliJ IDEA"})}, {}},
        {"QQMusic: the first title with a song",
         {process(20, "QQMusic.exe", {"QQ音乐", "晴天 - 周杰伦"})},
         {"m2:20:晴天 - 周杰伦"}},
        {"the desktop lyrics window is no song",
         {process(21, "cloudmusic.exe", {"桌面歌词 - 网易云音乐"})},
         {"m1:21:-"}},
        {"KuGou: a rotated title yields the song",
         {process(30, "KuGou.exe", {"酷狗音乐 稻香 - 周杰伦 - "})},
         {"m3:30:稻香 - 周杰伦"}},
        {"KuGou: a title that starts with the marker is not rotated",
         {process(31, "KuGou.exe", {" - 酷狗音乐 七里香"})},
         {"m3:31:七里香"}},
        {"other games are reported as they run, in the order met",
         {process(40, "GenshinImpact.exe"), process(41, "bash"), process(42, "cs2.exe")},
         {"g3:40:-", "g2:42:-"}},
        {"of two processes the one with more windows counts, a tie keeps the first",
         {process(50, "cs2.exe", {"a"}), process(51, "cs2.exe", {"b"}), process(52, "cs2.exe", {"c", "d"}),
          process(60, "GenshinImpact.exe"), process(61, "GenshinImpact.exe")},
         {"g2:52:-", "g3:60:-"}},
        {"nothing watched runs", {process(70, "firefox-esr"), process(71, "Xorg")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reported(UserProcessService::buildEntries(kWatched, c.local)), c.expected);
    }

    // When the backend lists a name twice, the later id counts.
    const std::vector<ServerProcessInfo> twice = {{"old", "cs2.exe"}, {"new", "cs2.exe"}};
    EXPECT_EQ(reported(UserProcessService::buildEntries(twice, {process(1, "cs2.exe")})),
              QStringList{"new:1:-"});
}

TEST(UserProcessEntries, KuGouSongText) {
    const QString marker = QStringLiteral(" - 酷狗音乐 ");
    const QString song = QStringLiteral("稻香 - 周杰伦");
    const QString plain = song + marker;
    // Whatever rotation the title arrives in, the song comes out.
    for (int i = 0; i < plain.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(UserProcessService::kugouSongText(plain.mid(i) + plain.left(i)), song);
    }
    // A title that never lines up with the marker is kept as it is.
    EXPECT_EQ(UserProcessService::kugouSongText(QStringLiteral("稻香 - 周杰伦")),
              QStringLiteral("稻香 - 周杰伦"));
    EXPECT_EQ(UserProcessService::kugouSongText(QString()), QString());
}

TEST(UserProcessEntries, EntryJsonCarriesTheLocalStartTimeAndARemarkOnlyWhenSet) {
    ProcessSubmitData entry{"g1", 4242, QDateTime(QDate(2026, 1, 15), QTime(9, 30, 5, 120)), std::nullopt};
    EXPECT_EQ(dumpJson(entry.toJson()),
              R"({"processId":"g1","processPid":4242,"startTime":"2026-01-15T09:30:05.120"})");
    entry.remark = QStringLiteral("晴天 - 周杰伦");
    EXPECT_EQ(entry.toJson()["remark"], "晴天 - 周杰伦");
}

namespace {

// The session's hooks as the application registers them, reduced to the process monitor.
class MonitorHooks final : public SessionHooks {
public:
    explicit MonitorHooks(AppContext& context) : m_context(context) {}
    QCoro::Task<> startProcessMonitor() override {
        if (auto* monitor = m_context.find<ProcessMonitor>())
            co_await monitor->startMonitoring();
    }
    void stopProcessMonitor() override { m_context.get<UserProcessService>().stopMonitoring(); }

private:
    AppContext& m_context;
};

class UserProcessServiceTest : public ::testing::Test {
protected:
    UserProcessServiceTest() {
        api = &test::provideApiServices(ctx.context(), backend);
        secrets = dynamic_cast<test::FakeSecretStore*>(&ctx->get<SecretStore>());
        ctx->provide<SessionHooks>(std::make_unique<MonitorHooks>(ctx.context()));
        ctx->provide<ProcessMonitor>(std::make_unique<StartupProcessMonitor>(ctx.context()));
        auto p = std::make_unique<test::FakeProcessEnumerator>();
        enumerator = p.get();
        processes = &ctx->provide<ProcessService>(std::make_unique<ProcessService>(
            ctx.context(), std::move(p), std::make_unique<test::FakeProcessWindowEnumerator>()));
        UserProcessService::Options options;
        options.interval = 20ms;
        monitor = &ctx->provide<UserProcessService>(
            std::make_unique<UserProcessService>(ctx.context(), *processes, *api, options));
        // A game that has run since before the snapshot could read its start time.
        enumerator->processes = {{7, "cs2.exe", "", std::nullopt}, {8, "bash", "", std::nullopt}};
        backend.setAnswer("/sysProcess/getProcess",
                          FakeAnswer::ok(Json::array({Json{{"id", "g2"}, {"processName", "cs2.exe"}}})));
        backend.setAnswer("/userProcess/subProcess", FakeAnswer::okWithoutBody());
    }

    void signIn() {
        secrets->secrets.insert(QStringLiteral("user_token"), QStringLiteral("t-1"));
        test::runTask(ctx->get<UserService>().restore());
        ASSERT_TRUE(ctx->get<UserService>().isLoggedIn());
    }
    int reports() const { return backend.count("/userProcess/subProcess"); }
    // A report already on the wire may still land; after that, several intervals bring none.
    void expectNoMoreReports() {
        ASSERT_TRUE(test::waitUntil([&] { return test::allAnswersHandled(ctx.context()); }));
        const int settled = reports();
        test::waitUntil([] { return false; }, 100ms);
        EXPECT_EQ(reports(), settled);
    }

    test::TestContext ctx;
    test::FakeBackend backend;
    ApiService* api = nullptr;
    test::FakeSecretStore* secrets = nullptr;
    test::FakeProcessEnumerator* enumerator = nullptr;
    ProcessService* processes = nullptr;
    UserProcessService* monitor = nullptr;
};

} // namespace

TEST_F(UserProcessServiceTest, ReportsAtOnceAndThenEveryInterval) {
    EXPECT_EQ(UserProcessService(ctx.context(), *processes, *api).interval(), 30000ms);
    signIn();
    test::DiagCapture diag;

    test::runTask(monitor->startMonitoring());

    EXPECT_EQ(backend.count("/sysProcess/getProcess"), 1);
    ASSERT_EQ(reports(), 1); // the first report is part of the start
    EXPECT_TRUE(monitor->isRunning());
    EXPECT_TRUE(diag.contains("进程监控已启动"));
    const test::FakeRequest first = backend.requestsTo("/userProcess/subProcess").front();
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.header("Authorization"), "Bearer t-1");
    // A process whose start time cannot be read carries the time of the snapshot.
    EXPECT_EQ(dumpJson(first.json()),
              R"([{"processId":"g2","processPid":7,"startTime":"2026-01-15T12:00:00.000"}])");

    // Nothing watched runs: an empty list tells the backend so.
    enumerator->processes = {{8, "bash", "", std::nullopt}};
    ASSERT_TRUE(test::waitUntil([&] { return reports() >= 3; }));
    EXPECT_EQ(backend.requestsTo("/userProcess/subProcess").back().json(), Json::array());
    // The watched list is fetched once per start, not per report.
    EXPECT_EQ(backend.count("/sysProcess/getProcess"), 1);

    // Started again (start-up, then sign-in): still one monitor.
    test::runTask(monitor->startMonitoring());
    EXPECT_EQ(backend.count("/sysProcess/getProcess"), 2);
    EXPECT_TRUE(monitor->isRunning());
    monitor->stopMonitoring();
    EXPECT_FALSE(monitor->isRunning());
    expectNoMoreReports();
}

TEST_F(UserProcessServiceTest, SignedOutStartsNothingAndFailuresAreOnlyReported) {
    test::DiagCapture diag;
    test::runTask(monitor->startMonitoring());
    EXPECT_TRUE(backend.requests().empty());
    EXPECT_TRUE(diag.lines().isEmpty());

    signIn();
    backend.enqueue("/sysProcess/getProcess", FakeAnswer::envelope(520, "busy"));
    test::runTask(monitor->startMonitoring());
    EXPECT_FALSE(monitor->isRunning());
    EXPECT_EQ(reports(), 0);
    EXPECT_TRUE(diag.contains("获取服务器进程列表失败: "));

    // A running monitor keeps its list when a new start cannot fetch one.
    test::runTask(monitor->startMonitoring());
    ASSERT_TRUE(monitor->isRunning());
    backend.enqueue("/sysProcess/getProcess", FakeAnswer::envelope(520, "busy"));
    test::runTask(monitor->startMonitoring());
    EXPECT_TRUE(monitor->isRunning());
    EXPECT_EQ(monitor->watched().size(), 1u);

    // A refused report is printed and the next tick tries again. (Reports may overlap on a slow
    // machine: a count of arrived requests says nothing about answers handled.)
    backend.setAnswer("/userProcess/subProcess", FakeAnswer::envelope(520, "busy"));
    ASSERT_TRUE(test::waitUntil([&] { return diag.contains("上传进程信息失败: "); }));
    const int refused = reports();
    ASSERT_TRUE(test::waitUntil([&] { return reports() > refused; }));
    EXPECT_TRUE(monitor->isRunning());

    // A process list that cannot be read fails that one report.
    enumerator->failure = test::FakeProcessEnumerator::Failure::Other;
    ASSERT_TRUE(test::waitUntil([&] { return diag.contains("更新进程列表失败: "); }));
    EXPECT_TRUE(monitor->isRunning());
}

TEST_F(UserProcessServiceTest, FailingReportsPrintALineEachAndNeverAToast) {
    signIn();
    test::DiagCapture diag;
    backend.enqueue("/sysProcess/getProcess", FakeAnswer::envelope(500, "服务异常"));
    test::runTask(monitor->startMonitoring());
    EXPECT_TRUE(diag.contains("获取服务器进程列表失败: 服务异常"));

    test::runTask(monitor->startMonitoring());
    backend.setAnswer("/userProcess/subProcess", FakeAnswer::envelope(500, "服务异常"));
    // Counted by the lines printed, not by requests sent: reports overlap on a slow machine.
    ASSERT_TRUE(
        test::waitUntil([&] { return diag.lines().filter("上传进程信息失败: 服务异常").size() >= 2; }));
    EXPECT_TRUE(ctx.toasts().all().empty());
    monitor->stopMonitoring();
}

TEST_F(UserProcessServiceTest, SignOutEndsTheReportsAndDropsAStartStillOnItsWay) {
    signIn();
    test::runTask(monitor->startMonitoring());
    ASSERT_TRUE(monitor->isRunning());

    test::runTask(ctx->get<UserService>().logout());
    EXPECT_FALSE(monitor->isRunning());
    expectNoMoreReports();

    // Signed in again, then out while the watched list is still on its way: nothing is posted
    // for the ended session and no monitor starts.
    signIn();
    backend.enqueue("/sysProcess/getProcess",
                    FakeAnswer::ok(Json::array({Json{{"id", "g2"}, {"processName", "cs2.exe"}}})).heldBack());
    const int before = reports();
    bool started = false;
    auto start = [&]() -> QCoro::Task<> {
        try {
            co_await monitor->startMonitoring();
        } catch (const SessionEnded&) {
            // The watched list of the ended session never arrives.
        }
        started = true;
    };
    auto running = start();
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    test::runTask(ctx->get<UserService>().logout());
    backend.releaseHeld();
    ASSERT_TRUE(test::waitUntil([&] { return started; }));
    ASSERT_TRUE(test::waitUntil([&] { return test::allAnswersHandled(ctx.context()); }));
    EXPECT_EQ(reports(), before);
    EXPECT_FALSE(monitor->isRunning());

    // The same when the client ends (the exit flow stops the monitor) while still signed in.
    signIn();
    backend.enqueue("/sysProcess/getProcess",
                    FakeAnswer::ok(Json::array({Json{{"id", "g2"}, {"processName", "cs2.exe"}}})).heldBack());
    started = false;
    auto again = start();
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    monitor->stopMonitoring();
    backend.releaseHeld();
    ASSERT_TRUE(test::waitUntil([&] { return started; }));
    ASSERT_TRUE(test::waitUntil([&] { return test::allAnswersHandled(ctx.context()); }));
    EXPECT_EQ(reports(), before);
    EXPECT_FALSE(monitor->isRunning());
}

TEST_F(UserProcessServiceTest, SignInAndThePlatformStartStartItThroughTheirSeams) {
    // Platform start-up while signed out: nothing.
    test::runTask(ctx->get<ProcessMonitor>().startMonitoring());
    EXPECT_FALSE(monitor->isRunning());

    // Sign-in starts it, sign-out stops it.
    const Json login = {{"user", {{"id", "3"}}}, {"token", "t-2"}};
    test::runTask(ctx->get<UserService>().saveUserInfo(login));
    // Started, not awaited by the sign-in: the first report follows on its own.
    ASSERT_TRUE(test::waitUntil([&] { return monitor->isRunning(); }));
    EXPECT_EQ(reports(), 1);
    test::runTask(ctx->get<UserService>().logout());
    EXPECT_FALSE(monitor->isRunning());

    // Platform start-up of a restored session.
    signIn();
    test::runTask(ctx->get<ProcessMonitor>().startMonitoring());
    EXPECT_TRUE(monitor->isRunning());
}
