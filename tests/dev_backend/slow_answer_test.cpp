// The development backend as the demo and the benchmarks run it: its own program on loopback.
#include "dev_backend_program.h"

#include <gtest/gtest.h>

namespace {

using orvo::test::DevBackendProgram;

const QByteArray kCheck = "/api/sysVersion/checkUpdate?appVersion=1.0.0";

} // namespace

TEST(DevBackend, ACallerThatHangsUpDuringASlowAnswerLeavesTheBackendRunning) {
    DevBackendProgram backend;
    ASSERT_NE(backend.port(), 0);
    const QByteArray plain = DevBackendProgram::answer(*backend.send("GET", kCheck));
    ASSERT_TRUE(plain.startsWith("HTTP/1.1 200"));
    const qsizetype bodyBytes = plain.size() - plain.indexOf("\r\n\r\n") - 4;
    // Slow enough that the caller is long gone before the answer is due (about 300 ms).
    const QByteArray slow = R"({"path":"/sysVersion/checkUpdate","bytesPerSecond":)" +
                            QByteArray::number(qMax<qsizetype>(1, bodyBytes * 1000 / 300)) + "}";
    ASSERT_TRUE(
        DevBackendProgram::answer(*backend.send("POST", "/dev/slow", slow)).startsWith("HTTP/1.1 200"));

    auto leaving = backend.send("GET", kCheck);
    ASSERT_TRUE(leaving->waitForBytesWritten(2000));
    // A later request answered means the leaving one was read and its slow answer is pending.
    ASSERT_TRUE(
        DevBackendProgram::answer(*backend.send("POST", "/dev/slow", slow)).startsWith("HTTP/1.1 200"));
    leaving->abort();

    // A second slow answer, asked for after the first, comes after the first was due.
    const QByteArray waited = DevBackendProgram::answer(*backend.send("GET", kCheck));
    EXPECT_TRUE(waited.startsWith("HTTP/1.1 200")) << waited.toStdString();
    EXPECT_TRUE(backend.running());
}
