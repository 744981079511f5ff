#include "app/startup.h"
#include "support/fake_backend.h"
#include "support/run_task.h"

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
