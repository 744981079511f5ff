#include "formatter_test_support.h"

#include "foundation/iso_time.h"

#include <QTimeZone>

using namespace orvo;

namespace {

class IsoTimeTest : public test::ShanghaiTimeZone {};

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

} // namespace

TEST_F(IsoTimeTest, ReadsTheFormsTheBackendSends) {
    // Local texts are UTC+8 here.
    const struct {
        const char* text;
        QDateTime instant;
    } cases[] = {
        {"2024-03-05T14:07:09", utc(2024, 3, 5, 6, 7, 9)},
        {"2024-03-05 14:07:09", utc(2024, 3, 5, 6, 7, 9)},
        {"2024-03-05t14:07:09", utc(2024, 3, 5, 6, 7, 9)},
        {"  2024-03-05T14:07:09  ", utc(2024, 3, 5, 6, 7, 9)},
        {"2024-03-05T14:07", utc(2024, 3, 5, 6, 7)},
        {"2024-03-05T14:07:09.5", utc(2024, 3, 5, 6, 7, 9, 500)},
        {"2024-03-05T14:07:09.123456", utc(2024, 3, 5, 6, 7, 9, 123)},
        {"2024-03-05T14:07:09Z", utc(2024, 3, 5, 14, 7, 9)},
        {"2024-03-05T14:07:09.250z", utc(2024, 3, 5, 14, 7, 9, 250)},
        {"2024-03-05T14:07:09+08:00", utc(2024, 3, 5, 6, 7, 9)},
        {"2024-03-05T14:07:09-0130", utc(2024, 3, 5, 15, 37, 9)},
        {"2024-03-05T14:07:09+05", utc(2024, 3, 5, 9, 7, 9)},
        {"2024-03-05 14:07:09 +08:00", utc(2024, 3, 5, 6, 7, 9)},
        {"2024-03-05", utc(2024, 3, 4, 16, 0)},
        {"2024-02-29T00:00:00Z", utc(2024, 2, 29, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QDateTime t = parseIsoDateTime(QString::fromUtf8(c.text));
        EXPECT_EQ(t.toMSecsSinceEpoch(), c.instant.toMSecsSinceEpoch());
        EXPECT_EQ(t.date(), c.instant.toLocalTime().date()) << "local wall time";
        EXPECT_EQ(t.time(), c.instant.toLocalTime().time());
    }
}

TEST_F(IsoTimeTest, RefusesWhatIsNotADateTime) {
    for (const char* text :
         {"", "   ", "now", "1709647629", "2024/03/05 14:07:09", "2024-3-5T14:07:09", "2023-02-29T00:00:00",
          "2024-13-01T00:00:00", "2024-03-05T24:00:00", "2024-03-05T14:60:00", "2024-03-05T14:07:60",
          "2024-03-05T14:07:09+25:00", "2024-03-05T14:07:09 trailing", "2024-03-05T", "2024-03-05T14"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(tryParseIsoDateTime(QString::fromUtf8(text)).has_value());
        try {
            parseIsoDateTime(QString::fromUtf8(text));
            ADD_FAILURE() << "read as a date";
        } catch (const IsoTimeError& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8(text));
            EXPECT_NE(std::string(e.what()).find("ISO-8601"), std::string::npos);
        }
    }
}

TEST_F(IsoTimeTest, ModelReadersNameTheKey) {
    const Json j =
        parseJson(QByteArray(R"({"createTime":"2024-03-05 14:07:09","expireTime":"","bad":"soon","n":5})"));
    EXPECT_EQ(requireIsoDateTime(j, "createTime"), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(readOptIsoDateTime(j, "expireTime"), std::nullopt);
    EXPECT_EQ(readOptIsoDateTime(j, "absent"), std::nullopt);
    for (const char* key : {"expireTime", "absent", "bad", "n"}) {
        SCOPED_TRACE(key);
        try {
            requireIsoDateTime(j, key);
            ADD_FAILURE() << "read";
        } catch (const JsonError& e) {
            EXPECT_EQ(e.key(), key);
        }
    }
    EXPECT_THROW(readOptIsoDateTime(j, "bad"), JsonError);
}
