#include "app/instance_lock.h"
#include "app/startup.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;
using test::FakeAnswer;

TEST(Startup, InstanceProbeCountsOnlyOurOwnServer) {
    struct Case {
        const char* name;
        FakeAnswer answer;
        bool present;
    } cases[] = {
        {"raised", FakeAnswer::raw(200, "application/json", R"({"success":true,"message":"ok"})"), true},
        {"raising failed",
         FakeAnswer::raw(500, "application/json", R"({"success":false,"message":"no window"})"), true},
        {"other program, 404",
         FakeAnswer::raw(404, "application/json", R"({"status":404,"message":"not found"})"), false},
        {"other program, HTML", FakeAnswer::raw(200, "text/html", "<html><body>router login</body></html>"),
         false},
        {"JSON but not ours", FakeAnswer::raw(200, "application/json", "[\"success\"]"), false},
        {"too slow", FakeAnswer::raw(200, "application/json", R"({"success":true})").heldBack(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeBackend server;
        server.setAnswer("/windowToTop", c.answer);
        // A short deadline only where it must run out: an answer that comes never has to beat it.
        const auto deadline = c.answer.held ? 150ms : 10s;
        EXPECT_EQ(test::runTask(Startup::checkExistingInstance(server.port(), deadline), 20s), c.present);
        EXPECT_EQ(server.count("/windowToTop"), 1);
        EXPECT_EQ(server.last().method, "GET");
    }

    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 closed = probe.serverPort();
    probe.close();
    EXPECT_FALSE(test::runTask(Startup::checkExistingInstance(closed, 150ms)));
}

TEST(Startup, MinAnywhereStartsHidden) {
    EXPECT_TRUE(Startup::startHidden({"orvo", "-min"}));
    EXPECT_TRUE(Startup::startHidden({"orvo", "--x", "-min", "y"}));
    EXPECT_FALSE(Startup::startHidden({"orvo", "--min"}));
    EXPECT_FALSE(Startup::startHidden({"orvo", "-minimized"}));
}

TEST(Startup, ASecondInstanceNeverRunsBesideTheFirst) {
    // The first instance holds the lock; its endpoint answers, is starved or hangs, or is gone.
    struct Case {
        const char* name;
        std::optional<FakeAnswer> answer;
    } cases[] = {
        {"raised", FakeAnswer::raw(200, "application/json", R"({"success":true,"message":"ok"})")},
        {"endpoint hangs", FakeAnswer::raw(200, "application/json", R"({"success":true})").heldBack()},
        {"endpoint down", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestContext ctx;
        InstanceLock first(InstanceLock::folderFor(ctx->config()));
        ASSERT_TRUE(first.tryAcquire());
        test::FakeBackend endpoint;
        quint16 port = endpoint.port();
        if (c.answer) {
            endpoint.setAnswer("/windowToTop", *c.answer);
        } else {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            port = probe.serverPort();
        }
        Startup second(ctx.context(), {"orvo"}, std::chrono::steady_clock::now());
        second.setInstanceProbePort(port);
        int quits = 0;
        second.setQuitAction([&] { ++quits; });
        // No window service is provided: going on past the check would fail loudly.
        test::runTask(second.run());
        EXPECT_TRUE(second.anotherInstanceRuns());
        EXPECT_EQ(quits, 1);
        if (c.answer) {
            EXPECT_EQ(endpoint.count("/windowToTop"), 1); // asked to raise its window
        }
    }
}

TEST(Startup, TheLockIsHeldWhileTheClientRunsAndTakenOverFromADeadOne) {
    test::TestContext ctx;
    const QString folder = InstanceLock::folderFor(ctx->config());
    {
        InstanceLock running(folder);
        ASSERT_TRUE(running.tryAcquire());
        EXPECT_TRUE(running.tryAcquire()); // the holder keeps it
        InstanceLock second(folder);
        EXPECT_FALSE(second.tryAcquire());
    }
    // A lock file left by a process that has ended (a crash leaves one behind).
    QProcess gone;
    gone.start(QStringLiteral("true"), QStringList());
    ASSERT_TRUE(gone.waitForStarted(5000));
    const qint64 deadPid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished(5000));
    QFile stale(QDir(folder).filePath(QStringLiteral("orvo.lock")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(deadPid) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
                QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    InstanceLock next(folder);
    EXPECT_TRUE(next.tryAcquire());
}
