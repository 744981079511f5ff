#pragma once

#include <QByteArray>
#include <ctime>
#include <gtest/gtest.h>

namespace orvo::test {

// Runs the formatter tests in one fixed time zone (UTC+8 all year, no daylight saving), so
// "yesterday" and local dates are the same on every machine; the previous zone comes back after.
class ShanghaiTimeZone : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_previous = qgetenv("TZ");
        s_hadPrevious = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "Asia/Shanghai");
        tzset();
    }
    static void TearDownTestSuite() {
        if (s_hadPrevious)
            qputenv("TZ", s_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    static inline QByteArray s_previous;
    static inline bool s_hadPrevious = false;
};

} // namespace orvo::test
