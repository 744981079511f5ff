#include "os/linux/proc_process_enumerator.h"
#include "os/linux/x11_window_enumerator.h"
#include "services/process_service.h"
#include "support/fake_process_window_enumerator.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace orvo;

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A stat line whose 22nd field is `startTicks`.
QByteArray statLine(int pid, const QByteArray& comm, const QByteArray& startTicks) {
    QByteArray line = QByteArray::number(pid) + " (" + comm + ") S 1";
    for (int field = 5; field <= 21; ++field)
        line += " 0";
    return line + " " + startTicks + " 1000 200\n";
}

} // namespace

TEST(ProcProcessEnumerator, FindsThisTestProcess) {
    test::TestContext ctx;
    ProcessService service(ctx.context(), std::make_unique<os::ProcProcessEnumerator>(),
                           std::make_unique<test::FakeProcessWindowEnumerator>());
    const QDateTime before = QDateTime::currentDateTime();
    const auto list = service.getProcessList();
    ASSERT_GT(list.size(), 1u);

    const ProcessInfo* self = nullptr;
    for (const ProcessInfo& p : list)
        if (p.pid == QCoreApplication::applicationPid())
            self = &p;
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->name, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(QFileInfo(self->path).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    // Started before this test ran, and not long ago (the start tick has a one-second boot base).
    EXPECT_LE(self->startTime, before.addSecs(1));
    EXPECT_GT(self->startTime, before.addSecs(-3600));
    EXPECT_EQ(self->startTime.timeSpec(), Qt::LocalTime);
}

TEST(ProcProcessEnumerator, ReadsNamesAndStartTimesFromProcfsLayout) {
    QTemporaryDir root;
    const long hz = ::sysconf(_SC_CLK_TCK);
    const QByteArray ticks250s = QByteArray::number(qint64(250) * hz);
    writeFile(root.filePath("stat"), "cpu  1 2 3\nbtime 1700000000\nprocesses 9\n");
    // An executable replaced while it runs, with a name that holds spaces and parentheses.
    writeFile(root.filePath("123/stat"), statLine(123, "my (odd) game", ticks250s));
    ASSERT_TRUE(QFile::link("/opt/game/bin/game.x86_64 (deleted)", root.filePath("123/exe")));
    // Another user's process: no readable "exe", the command line names it.
    writeFile(root.filePath("456/stat"), statLine(456, "python3", "0"));
    writeFile(root.filePath("456/cmdline"), QByteArray("/usr/bin/python3\0script.py\0", 27));
    // A kernel thread: empty command line, only the short name; its stat has no usable start.
    writeFile(root.filePath("78/stat"), "78 (kworker/0:1) I 2 0 0");
    // Not processes, or gone while listed.
    writeFile(root.filePath("self2/stat"), statLine(1, "x", "0"));
    QDir(root.path()).mkpath("999");

    const auto raw = os::ProcProcessEnumerator(root.path().toStdString()).snapshot();

    ASSERT_EQ(raw.size(), 3u);
    EXPECT_EQ(raw[0].pid, 78u);
    EXPECT_EQ(raw[0].name, "kworker/0:1");
    EXPECT_FALSE(raw[0].startTimeMsUtc.has_value());
    EXPECT_EQ(raw[1].pid, 123u);
    EXPECT_EQ(raw[1].name, "game.x86_64");
    EXPECT_EQ(raw[1].path, "/opt/game/bin/game.x86_64");
    EXPECT_EQ(raw[1].startTimeMsUtc, std::optional<std::int64_t>(1700000000000 + 250000));
    EXPECT_EQ(raw[2].pid, 456u);
    EXPECT_EQ(raw[2].name, "python3");
    EXPECT_EQ(raw[2].path, "");
    EXPECT_EQ(raw[2].startTimeMsUtc, std::optional<std::int64_t>(1700000000000));

    EXPECT_TRUE(os::ProcProcessEnumerator(root.filePath("missing").toStdString()).snapshot().empty());
}

TEST(X11WindowEnumerator, UnreachableDisplayHasNoWindows) {
    EXPECT_TRUE(os::X11WindowEnumerator(":65000").topLevelWindows().empty());
}

TEST(X11WindowEnumerator, ListsWindowsOfTheCurrentDisplay) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    // Without a window manager there is no client list and so no windows; with one, every
    // listed window names its process.
    const auto windows = os::X11WindowEnumerator().topLevelWindows();
    for (const os::TopLevelWindow& w : windows) {
        EXPECT_GT(w.pid, 0u);
        EXPECT_TRUE(QString::fromStdString(w.title).toStdString() == w.title) << "title is not UTF-8";
    }
}
