#include "foundation/iso_time.h"
#include "models/sys/version_record.h"

#include <gtest/gtest.h>

using namespace orvo;

TEST(VersionRecord, ReadsAllFourValuesAndWritesThemBack) {
    const Json j = parseJson(QByteArray(
        R"({"id":"v3","appVersion":"1.3.0","content":"<p>新增<b>频道</b></p>","createTime":"2024-03-05T23:30:00Z"})"));
    const VersionRecord r = VersionRecord::fromJson(j);
    EXPECT_EQ(r.id, "v3");
    EXPECT_EQ(r.appVersion, "1.3.0");
    EXPECT_EQ(r.content, "<p>新增<b>频道</b></p>");
    EXPECT_EQ(r.createTime, QDateTime(QDate(2024, 3, 5), QTime(23, 30), Qt::UTC)); // the same instant
    EXPECT_EQ(dumpJson(r.toJson()),
              QByteArray(R"({"id":"v3","appVersion":"1.3.0","content":"<p>新增<b>频道</b></p>",)"
                         R"("createTime":")") +
                  formatIsoDateTime(r.createTime).toUtf8() + "\"}");
    EXPECT_EQ(VersionRecord::fromJson(r.toJson()).createTime, r.createTime);
}

TEST(VersionRecord, AcceptsTheTimeFormsTheBackendWrites) {
    struct Case {
        const char* text;
        QDateTime expected;
    } cases[] = {
        {"2024-03-05T10:00:00", QDateTime(QDate(2024, 3, 5), QTime(10, 0))},
        {"2024-03-05 10:00:00", QDateTime(QDate(2024, 3, 5), QTime(10, 0))},
        {"2024-03-05T10:00:00.250", QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0, 250))},
        {"2024-03-05T10:00:00+08:00", QDateTime(QDate(2024, 3, 5), QTime(2, 0), Qt::UTC)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Json j = {{"id", "v"}, {"appVersion", "1"}, {"content", ""}, {"createTime", c.text}};
        EXPECT_EQ(VersionRecord::fromJson(j).createTime.toMSecsSinceEpoch(), c.expected.toMSecsSinceEpoch());
    }
}
