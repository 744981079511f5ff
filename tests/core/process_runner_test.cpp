#include "os/linux/no_system_folder.h"
#include "os/process_runner.h"
#include "support/fake_os.h"
#include "support/run_task.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvo;
using test::runTask;
using test::waitUntil;

namespace {

const QString kHelper = QStringLiteral(ORVO_TEST_HELPER);

QByteArray pattern(int count) {
    QByteArray bytes(count, '0');
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<char>('0' + i % 10);
    return bytes;
}

// The process id a "hang" helper wrote, once it did.
pid_t waitForPid(const QString& file) {
    QByteArray text;
    waitUntil([&] {
        QFile f(file);
        text = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
        return !text.isEmpty();
    });
    return static_cast<pid_t>(text.toInt());
}

// Running, and not a zombie waiting to be reaped.
bool alive(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && line.size() > close + 2 && line[close + 2] != 'Z';
}

class SystemProcessRunnerTest : public ::testing::Test {
protected:
    QTemporaryDir scratch;
    os::NoSystemFolder noSystemFolder;
    SystemProcessRunner runner{noSystemFolder};
    QString path(const char* name) const { return QDir(scratch.path()).filePath(QString::fromLatin1(name)); }
};

} // namespace

TEST_F(SystemProcessRunnerTest, KeepsTheLastBytesOfEachStreamUpToItsCap) {
    RunOptions capped;
    capped.outputCap = 1000;
    const ProcessResult tail = runTask(runner.run(kHelper, {"write-output", "100000"}, capped));
    EXPECT_EQ(tail.exitCode, 0);
    EXPECT_EQ(tail.standardOutput, pattern(100000).right(1000));
    EXPECT_TRUE(tail.outputTruncated);
    EXPECT_FALSE(tail.errorTruncated);

    const ProcessResult whole = runTask(runner.run(kHelper, {"write-output", "100000"}));
    EXPECT_EQ(whole.standardOutput, pattern(100000));
    EXPECT_FALSE(whole.outputTruncated);
}

TEST_F(SystemProcessRunnerTest, EndsACommandThatOutlivesItsTimeOutAndCountsItAsFailed) {
    RunOptions shortened;
    shortened.timeout = std::chrono::milliseconds(300);
    const QString pidFile = path("hung.pid");
    try {
        runTask(runner.run(kHelper, {"hang", pidFile}, shortened));
        FAIL() << "no error";
    } catch (const ProcessError& e) {
        EXPECT_NE(std::string(e.what()).find("did not finish within 300 ms"), std::string::npos) << e.what();
    }
    const pid_t pid = waitForPid(pidFile);
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(alive(pid)) << "killed and reaped";
}

TEST_F(SystemProcessRunnerTest, RefusesWhatItCannotStartWithoutStartingAnything) {
    for (const char* program :
         {"/nonexistent/orvo-helper", "relative/orvo-helper", "./orvo-helper", "-x", "", "ping"}) {
        SCOPED_TRACE(program);
        EXPECT_THROW(runTask(runner.run(QString::fromUtf8(program), {})), ProcessError);
        EXPECT_THROW(runTask(runner.start(QString::fromUtf8(program), {})), ProcessError);
    }
}

TEST_F(SystemProcessRunnerTest, FindsBareNamesInTheSystemFolderOnlyAndPassesArgumentsUnread) {
    QFile script(path("show-args"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\"\necho oops >&2\nexit 3\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const test::FakeSystemFolder folder(scratch.path().toStdWString(), L"/", L"");
    SystemProcessRunner system(folder);
    const ProcessResult r = runTask(system.run("show-args", {"a b", "$HOME", ";ls", "|cat"}));
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.standardOutput, QByteArray("a b\n$HOME\n;ls\n|cat\n")); // nothing was read by a shell
    EXPECT_EQ(r.standardError, QByteArray("oops\n"));
    EXPECT_EQ(runTask(system.run(path("show-args"), {"x"})).standardOutput, QByteArray("x\n"));

    for (const char* name : {"../show-args", "sub/show-args", "missing"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(runTask(system.run(QString::fromUtf8(name), {})), ProcessError);
    }
    // Without a system folder (Linux) bare names are not available at all.
    try {
        runTask(runner.run("show-args", {}));
        FAIL() << "ran";
    } catch (const ProcessError& e) {
        EXPECT_NE(std::string(e.what()).find("not available"), std::string::npos);
    }
}

TEST_F(SystemProcessRunnerTest, DeliversTheErrorOutputInOrderWhileTheProcessRuns) {
    const QString gate = path("gate");
    StartOptions options;
    options.outputCap = 16;
    std::unique_ptr<KeptProcess> process = runTask(runner.start(kHelper, {"chunks", gate}, options));
    ASSERT_GT(process->processId(), 0);

    QStringList events;
    QByteArray error;
    QObject::connect(process.get(), &KeptProcess::errorOutput, [&](const QByteArray& chunk) {
        events << QStringLiteral("chunk while %1").arg(process->isRunning() ? "running" : "ended");
        error += chunk;
        // The helper waits for this file before it writes the rest: the first piece is here while
        // it still runs.
        if (error.contains("first\n"))
            QFile(gate).open(QIODevice::WriteOnly);
    });
    QObject::connect(process.get(), &KeptProcess::finished,
                     [&](int code) { events << QStringLiteral("finished %1").arg(code); });
    ASSERT_TRUE(waitUntil([&] { return events.contains(QStringLiteral("finished 7")); }));

    EXPECT_EQ(error, QByteArray("first\nsecond\n"));
    EXPECT_EQ(events.front(), QStringLiteral("chunk while running"));
    EXPECT_EQ(events.back(), QStringLiteral("finished 7"));
    EXPECT_EQ(process->standardOutput(), QByteArray("out"));
    EXPECT_FALSE(process->isRunning());
}

TEST_F(SystemProcessRunnerTest, WhatAFastProcessWroteBeforeAnyoneListenedWaitsForTheListener) {
    const QString gate = path("open-gate");
    QFile(gate).open(QIODevice::WriteOnly); // the helper writes everything and ends at once
    std::unique_ptr<KeptProcess> process = runTask(runner.start(kHelper, {"chunks", gate}));
    ASSERT_TRUE(waitUntil([&] { return !process->isRunning(); })) << "ended before anyone listened";

    QByteArray error;
    std::optional<int> exitCode;
    QObject::connect(process.get(), &KeptProcess::errorOutput, [&](const QByteArray& chunk) {
        EXPECT_FALSE(exitCode.has_value()) << "every piece comes before the end";
        error += chunk;
    });
    QObject::connect(process.get(), &KeptProcess::finished, [&](int code) { exitCode = code; });
    ASSERT_TRUE(waitUntil([&] { return exitCode.has_value(); }));
    EXPECT_EQ(error, QByteArray("first\nsecond\n"));
    EXPECT_EQ(*exitCode, 7);
}

TEST_F(SystemProcessRunnerTest, KillsAKeptProcessThroughItsHandle) {
    std::unique_ptr<KeptProcess> process = runTask(runner.start(kHelper, {"hang", path("kept.pid")}));
    const pid_t pid = waitForPid(path("kept.pid"));
    EXPECT_EQ(process->processId(), pid);
    EXPECT_TRUE(process->isRunning());

    std::optional<int> exitCode;
    QObject::connect(process.get(), &KeptProcess::finished, [&](int code) { exitCode = code; });
    process->kill();
    ASSERT_TRUE(waitUntil([&] { return exitCode.has_value(); }));
    EXPECT_EQ(*exitCode, -1);
    EXPECT_FALSE(process->isRunning());
    EXPECT_FALSE(alive(pid));
}

TEST_F(SystemProcessRunnerTest, AReleasedProcessRunsOnAfterTheRunnerIsGone) {
    pid_t pid = 0;
    {
        os::NoSystemFolder folder;
        SystemProcessRunner own(folder);
        StartOptions detached;
        detached.readErrorOutput = false;
        std::unique_ptr<KeptProcess> process =
            runTask(own.start(kHelper, {"hang", path("released.pid")}, detached));
        pid = waitForPid(path("released.pid"));
        process->release();
        EXPECT_FALSE(process->isRunning()) << "no longer this object's";
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(alive(pid));

    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_FALSE(alive(pid));
}
