#include "formatter_test_support.h"

#include "foundation/iso_time.h"
#include "support/test_context.h"
#include "utils/date_formatter.h"

#include <QTimeZone>

using namespace orvo;

namespace {

class DateFormatterTest : public test::ShanghaiTimeZone {};

QDateTime local(int y, int mo, int d, int h, int mi, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

struct RelativeCase {
    const char* name;
    QDateTime now;
    QDateTime time;
    const char* expected;
};

} // namespace

TEST_F(DateFormatterTest, TimelineDateTable) {
    const QDateTime noon = local(2026, 3, 10, 12, 0);
    const RelativeCase cases[] = {
        {"30 seconds ago", noon, noon.addSecs(-30), "刚刚"},
        {"5 minutes ago", noon, noon.addSecs(-5 * 60), "5分钟前"},
        {"59:59 ago", noon, noon.addSecs(-3599), "59分钟前"},
        {"exactly one hour", noon, noon.addSecs(-3600), "1小时前"},
        {"3 hours ago, today", noon, noon.addSecs(-3 * 3600), "3小时前"},
        {"later today", noon, noon.addSecs(3600), "刚刚"},
        {"23:50 yesterday seen at 00:10", local(2026, 3, 10, 0, 10), local(2026, 3, 9, 23, 50), "昨天"},
        {"two days ago", noon, local(2026, 3, 8, 23, 59), "前天"},
        {"three days ago", noon, local(2026, 3, 7, 12, 0), "03-07"},
        {"last year", noon, local(2025, 11, 2, 8, 0), "2025-11-02"},
        {"31 December seen on 1 January", local(2026, 1, 1, 0, 5), local(2025, 12, 31, 23, 0), "昨天"},
        {"30 December seen on 1 January", local(2026, 1, 1, 9, 0), local(2025, 12, 30, 9, 0), "前天"},
        {"across a month end", local(2026, 3, 1, 0, 10), local(2026, 2, 28, 23, 50), "昨天"},
        {"tomorrow", noon, local(2026, 3, 11, 9, 0), "03-11"},
        // 16:00 UTC is midnight in UTC+8: the same local day as 00:10, although not in UTC.
        {"UTC input read in local time", local(2026, 3, 10, 0, 10),
         QDateTime(QDate(2026, 3, 9), QTime(16, 0), QTimeZone::utc()), "10分钟前"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateFormatter::getTimelineDate(c.time, c.now), QString::fromUtf8(c.expected));
    }
}

TEST_F(DateFormatterTest, MessageListTimeTable) {
    const QDateTime noon = local(2026, 3, 10, 12, 0);
    const RelativeCase cases[] = {
        {"23:50 yesterday seen at 00:10", local(2026, 3, 10, 0, 10), local(2026, 3, 9, 23, 50), "20分钟前"},
        {"23 hours ago", noon, noon.addSecs(-23 * 3600), "23小时前"},
        {"25 hours ago", noon, noon.addSecs(-25 * 3600), "03-09"},
        {"in the future", noon, noon.addSecs(2 * 3600), "刚刚"},
        {"under a minute", noon, noon.addSecs(-59), "刚刚"},
        {"another year", noon, local(2025, 3, 9, 12, 0), "03-09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateFormatter::getMessageListTime(c.time, c.now), QString::fromUtf8(c.expected));
    }
}

TEST_F(DateFormatterTest, CurrentTimeComesFromTheContextClock) {
    test::TestContext ctx;
    ctx.clock().set(local(2026, 3, 10, 0, 10));
    EXPECT_EQ(DateFormatter::getTimelineDate(local(2026, 3, 9, 23, 50)), QStringLiteral("昨天"));
    EXPECT_EQ(DateFormatter::getMessageListTime(local(2026, 3, 9, 23, 50)), QStringLiteral("20分钟前"));
    ctx.clock().advance(std::chrono::hours(2));
    EXPECT_EQ(DateFormatter::getMessageListTime(local(2026, 3, 9, 23, 50)), QStringLiteral("2小时前"));
}

TEST_F(DateFormatterTest, Durations) {
    constexpr qint64 s = 1000, m = 60 * s, h = 60 * m, d = 24 * h;
    const struct {
        qint64 ms;
        const char* duration;
        const char* process;
    } cases[] = {
        {0, "0 秒", "0分钟"},
        {d + h + m + s, "1天 1小时 1分钟 1 秒", "1天1小时1分钟"},
        {h, "1小时 0 秒", "1小时"},
        {d, "1天 0 秒", "1天"},
        {59 * s + 999, "59 秒", "0分钟"},
        {2 * d + 5 * m, "2天 5分钟 0 秒", "2天5分钟"},
        {-5 * s, "0 秒", "0分钟"}, // nothing elapsed, not "23小时 59分钟 55 秒"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(DateFormatter::formatDuration(c.ms), QString::fromUtf8(c.duration));
        EXPECT_EQ(DateFormatter::formatProcessDuration(c.ms), QString::fromUtf8(c.process));
    }
}

TEST_F(DateFormatterTest, AbsoluteDates) {
    const QDateTime t = QDateTime(QDate(2024, 3, 5), QTime(16, 7, 9), QTimeZone::utc());
    EXPECT_EQ(DateFormatter::formatYMD(t), QStringLiteral("2024-03-06"));
    EXPECT_EQ(DateFormatter::formatHHmm(t), QStringLiteral("00:07"));
    EXPECT_EQ(DateFormatter::formatHHmm(local(2024, 3, 5, 21, 3)), QStringLiteral("21:03"));

    EXPECT_EQ(DateFormatter::formatYMD_HMS("2024-03-05T14:07:09"), QStringLiteral("2024-03-05 14:07:09"));
    EXPECT_EQ(DateFormatter::formatYMD_HMS("2024-03-05 14:07:09"), QStringLiteral("2024-03-05 14:07:09"));
    EXPECT_EQ(DateFormatter::formatYMD_HMS("2024-03-05T14:07:09Z"), QStringLiteral("2024-03-05 22:07:09"));
    EXPECT_EQ(DateFormatter::formatYMD_HMS("2024-03-05T14:07:09+09:00"),
              QStringLiteral("2024-03-05 13:07:09"));
    EXPECT_EQ(DateFormatter::formatStrYMD("2024-03-05T23:30:00Z"), QStringLiteral("2024-03-06"));
    for (const char* bad : {"", "yesterday", "2024-02-30T10:00:00", "2024-03-05T25:00:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(DateFormatter::formatYMD_HMS(QString::fromUtf8(bad)), IsoTimeError);
        EXPECT_THROW(DateFormatter::formatStrYMD(QString::fromUtf8(bad)), IsoTimeError);
    }
}
