#include "foundation/iso_time.h"
#include "models/user.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

const QDateTime kReadTime(QDate(2026, 1, 15), QTime(12, 0), Qt::LocalTime);

QDateTime local(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
}
QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

} // namespace

TEST(IsoDateTime, AgreesWithLocalTimeAcrossTheYear) {
    // Every hour of a year, so daylight-saving switches of the process's time zone are crossed
    // (run with TZ=America/New_York or Europe/Berlin to see them).
    for (int hour = 0; hour < 366 * 24; hour += 5) {
        const QDateTime wall = QDateTime(QDate(2024, 1, 1), QTime(0, 30), Qt::LocalTime).addSecs(hour * 3600);
        const QString text = wall.toString("yyyy-MM-dd HH:mm:ss");
        const auto parsed = tryParseIsoDateTime(text);
        ASSERT_TRUE(parsed.has_value());
        const QDateTime expected = QDateTime(wall.date(), wall.time(), Qt::LocalTime);
        EXPECT_EQ(parsed->toMSecsSinceEpoch(), expected.toMSecsSinceEpoch()) << text.toStdString();
        const QDateTime instant = QDateTime(QDate(2024, 1, 1), QTime(0, 30), Qt::UTC).addSecs(hour * 3600);
        const auto fromUtc = tryParseIsoDateTime(instant.toString(Qt::ISODate));
        ASSERT_TRUE(fromUtc.has_value());
        EXPECT_EQ(fromUtc->time(), instant.toLocalTime().time())
            << instant.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(fromUtc->date(), instant.toLocalTime().date());
    }
}

TEST(IsoDateTime, FormatRoundTrips) {
    const QDateTime t = local(2024, 7, 1, 9, 5, 7, 42);
    const QString text = formatIsoDateTime(t);
    EXPECT_TRUE(text.startsWith("2024-07-01T09:05:07.042")) << text.toStdString();
    EXPECT_EQ(parseIsoDateTime(text).toMSecsSinceEpoch(), t.toMSecsSinceEpoch());
}

TEST(User, ReadsAFullRecord) {
    const Json j = parseJson(QByteArray(R"({"id":"10001","phone":"13800000000","nickname":"小欧",
        "nicknameCode":"0427","headPortrait":"http://h/a.png","background":"http://h/b.png",
        "introduction":"你好","state":"1","inviteCode":"ABCD","token":"t",
        "createTime":"2024-01-15 08:30:00","updateTime":"2024-01-16T08:30:00Z","isOnline":true,
        "extra":123})"));
    const User u = User::fromJson(j, kReadTime);
    EXPECT_EQ(u.id, "10001");
    EXPECT_EQ(u.nickname, "小欧");
    EXPECT_EQ(u.nicknameCode, "0427");
    EXPECT_EQ(u.inviteCode, "ABCD");
    EXPECT_EQ(u.createTime, local(2024, 1, 15, 8, 30));
    EXPECT_EQ(u.updateTime.toMSecsSinceEpoch(), utc(2024, 1, 16, 8, 30).toMSecsSinceEpoch());
    EXPECT_TRUE(u.isOnline);

    const Json back = u.toJson();
    std::vector<std::string> keys;
    for (auto it = back.begin(); it != back.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "phone", "nickname", "nicknameCode", "headPortrait",
                                              "background", "introduction", "state", "inviteCode", "token",
                                              "createTime", "updateTime", "isOnline"}));
    const User again = User::fromJson(back, kReadTime);
    EXPECT_EQ(again.createTime, u.createTime);
    EXPECT_EQ(again.updateTime.toMSecsSinceEpoch(), u.updateTime.toMSecsSinceEpoch());
}

TEST(User, AbsentAndNullGiveDefaults) {
    const User u =
        User::fromJson(parseJson(QByteArray(R"({"id":null,"isOnline":null,"updateTime":null})")), kReadTime);
    EXPECT_TRUE(u.id.isEmpty());
    EXPECT_TRUE(u.nickname.isEmpty());
    EXPECT_FALSE(u.isOnline);
    EXPECT_EQ(u.createTime, kReadTime);
    EXPECT_EQ(u.updateTime, kReadTime);
}

TEST(User, WrongKindsFailNamingTheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id":10001})", "id"},
        {R"({"nickname":["a"]})", "nickname"},
        {R"({"isOnline":1})", "isOnline"},
        {R"({"isOnline":"true"})", "isOnline"},
        {R"({"createTime":1705307400})", "createTime"},
        {R"({"createTime":"昨天"})", "createTime"},
        {R"({"updateTime":"2024-02-30T00:00:00"})", "updateTime"},
    };
    for (const auto& [text, key] : cases) {
        SCOPED_TRACE(text);
        try {
            User::fromJson(parseJson(QByteArray(text)), kReadTime);
            FAIL() << "no failure";
        } catch (const JsonError& e) {
            EXPECT_EQ(e.key(), key);
        }
    }
    EXPECT_THROW(User::fromJson(Json::array(), kReadTime), JsonError);
}
