#include "services/platform/database_provider.h"
#include "services/platform/database_service.h"
#include "services/platform/desktop/database_service_desktop.h"
#include "services/platform/desktop/http_service.h"
#include "services/platform/desktop/platform_service_desktop.h"
#include "services/platform/process_monitor.h"
#include "services/websocket_service.h"
#include "support/diag_capture.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QCoro/QCoroSignal>
#include <QTcpServer>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class RecordingMonitor final : public ProcessMonitor {
public:
    explicit RecordingMonitor(QStringList& log) : m_log(log) {}
    QCoro::Task<> startMonitoring() override {
        m_log << "monitor";
        co_return;
    }

private:
    QStringList& m_log;
};

// The activity report against a backend that has not answered yet.
class HungMonitor final : public QObject, public ProcessMonitor {
    Q_OBJECT
public:
    QCoro::Task<> startMonitoring() override {
        started = true;
        co_await qCoro(this, &HungMonitor::answered);
        reported = true;
    }
    bool started = false;
    bool reported = false;
signals:
    void answered();
};

class FailingDatabase final : public DatabaseService {
public:
    explicit FailingDatabase(QStringList& log) : m_log(log) {}
    QCoro::Task<> initialize() override {
        m_log << "database";
        throw std::runtime_error("disk full");
        co_return;
    }
    QCoro::Task<qint64> insert(QString, QVariantMap) override { co_return 0; }
    QCoro::Task<> batchInsert(QString, QList<QVariantMap>) override { co_return; }
    QCoro::Task<QList<QVariantMap>> query(QString, QString, QVariantList, std::optional<int>) override {
        co_return {};
    }
    QCoro::Task<int> update(QString, QVariantMap, QString, QVariantList) override { co_return 0; }
    QCoro::Task<int> deleteRows(QString, QString, QVariantList) override { co_return 0; }
    QCoro::Task<> runInTransaction(QList<DatabaseStatement>) override { co_return; }
    QCoro::Task<> close() override { co_return; }
    QCoro::Task<> dispose() override { co_return; }

private:
    QStringList& m_log;
};

AppConfig offline() {
    AppConfig c = AppConfig::defaults();
    c.wsUrl = QStringLiteral("ws://127.0.0.1:9/ws"); // never the production address
    return c;
}

} // namespace

TEST(PlatformStartup, RunsEveryStepInOrderAndGoesOnPastFailures) {
    test::TestContext ctx(offline());
    auto& c = ctx.context();
    QStringList log;
    c.provide<DatabaseProvider>(std::make_unique<DatabaseProvider>(std::make_unique<FailingDatabase>(log)));
    c.provide<ProcessMonitor>(std::make_unique<RecordingMonitor>(log));
    QTcpServer squatter; // another program holds the loopback port
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, 0));
    auto& http = c.provide<HttpService>(std::make_unique<HttpService>(c, squatter.serverPort()));
    DesktopPlatformService platform(c);
    platform.setHttpOverridesInstaller([&] {
        log << "http-settings";
        throw std::runtime_error("proxy broken");
    });

    test::DiagCapture diag;
    test::runTask(platform.initialize());
    EXPECT_EQ(log, (QStringList{"http-settings", "database", "monitor"}));
    EXPECT_TRUE(diag.contains("HTTP客户端设置失败: proxy broken"));
    EXPECT_TRUE(diag.contains("HTTP服务器启动失败: "));
    EXPECT_FALSE(http.isListening());
}

TEST(PlatformStartup, ASignedInUserGetsPushDatabaseAndTheLoopbackServer) {
    test::TestContext ctx(offline());
    auto& c = ctx.context();
    QStringList log;
    const SessionSource session = SessionSource::fixed(QStringLiteral("tok"), QStringLiteral("10001"));
    auto& ws = c.provide<WebSocketService>(std::make_unique<WebSocketService>(c));
    ws.setSessionSource(session);
    auto database = std::make_unique<DatabaseServiceDesktop>(c);
    database->setSessionSource(session);
    auto* db = database.get();
    c.provide<DatabaseProvider>(std::make_unique<DatabaseProvider>(std::move(database)));
    c.provide<ProcessMonitor>(std::make_unique<RecordingMonitor>(log));
    auto& http = c.provide<HttpService>(std::make_unique<HttpService>(c, 0));
    DesktopPlatformService platform(c);

    test::DiagCapture diag;
    test::runTask(platform.initialize());
    EXPECT_TRUE(diag.contains("正在连接WebSocket: ws://127.0.0.1:9/ws"));
    EXPECT_TRUE(db->isOpen());
    EXPECT_EQ(log, QStringList{"monitor"});
    EXPECT_TRUE(http.isListening());
    ws.disconnect();
}

TEST(PlatformStartup, AMonitorWaitingOnTheBackendHoldsNothingUp) {
    test::TestContext ctx(offline());
    auto& c = ctx.context();
    auto& monitor = c.provide<ProcessMonitor>(std::make_unique<HungMonitor>());
    auto& http = c.provide<HttpService>(std::make_unique<HttpService>(c, 0));
    DesktopPlatformService platform(c);

    test::runTask(platform.initialize());
    EXPECT_TRUE(monitor.started);
    EXPECT_TRUE(http.isListening()); // a second start finds this one at once
    emit monitor.answered();
    EXPECT_TRUE(test::waitUntil([&] { return monitor.reported; }));
}

TEST(PlatformStartup, ABrokenDatabaseDoesNotStopTheLoopbackServer) {
    test::TestContext ctx(offline());
    auto& c = ctx.context();
    auto database = std::make_unique<DatabaseServiceDesktop>(c);
    database->setSessionSource(SessionSource::fixed(QStringLiteral("tok"), QStringLiteral("../evil")));
    c.provide<DatabaseProvider>(std::make_unique<DatabaseProvider>(std::move(database)));
    auto& http = c.provide<HttpService>(std::make_unique<HttpService>(c, 0));
    DesktopPlatformService platform(c);

    test::DiagCapture diag;
    test::runTask(platform.initialize());
    EXPECT_TRUE(diag.contains("SQLite初始化失败: "));
    EXPECT_TRUE(http.isListening());
}

#include "platform_startup_test.moc"
