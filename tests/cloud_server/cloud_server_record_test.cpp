// The hosted-server record: its lenient reader, its status rules and its written form.
#include "foundation/iso_time.h"
#include "models/cloud_server/cloud_server.h"
#include "models/cloud_server/cloud_server_colors.h"
#include "models/cloud_server/texts.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace c = orvo::cloud_server_colors;
namespace t = orvo::cloud_server_texts;

namespace {

const QDateTime kNow = QDateTime(QDate(2026, 3, 1), QTime(10, 0));

CloudServer read(const char* json) {
    return CloudServer::fromJson(parseJson(QByteArray(json)), kNow);
}

} // namespace

TEST(CloudServerRecord, IntegersAreReadLenientlyAndTextsTakeNumbers) {
    struct Case {
        const char* value;
        qint64 expected;
    } cases[] = {{"12", 12}, {R"("12")", 12}, {"12.5", 0}, {R"("x")", 0}, {"null", 0}, {"true", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        const std::string json = std::string(R"({"memory":)") + k.value + "}";
        EXPECT_EQ(read(json.c_str()).memory, k.expected);
    }
    const CloudServer s = read(R"({"id":42,"name":null,"node":{"id":7,"cpuMax":8,"daemonSFTP":"2022"},)"
                               R"("allocation":"oops","nest":{"id":"3","description":"Minecraft"}})");
    EXPECT_EQ(s.id, "42");
    EXPECT_EQ(s.name, "");
    EXPECT_EQ(s.node.id, "7");
    EXPECT_EQ(s.node.cpuMax, "8");
    EXPECT_EQ(s.node.daemonSFTP, 2022);
    EXPECT_EQ(s.allocation.port, 0); // a non-object nested record reads as empty
    EXPECT_EQ(s.nest.id, 3);
    EXPECT_EQ(s.state, "unknown");
    EXPECT_FALSE(s.status);
    EXPECT_FALSE(s.installStatus);
}

TEST(CloudServerRecord, EggRules) {
    const CloudServer images =
        read(R"({"egg":{"id":5,"name":"Java","modType":"steam",)"
             R"("dockerImages":"{\"Java 21\":\"img:21\",\"Java 8\":\"img:8\",\"Java 17\":17}"}})");
    ASSERT_TRUE(images.egg);
    ASSERT_TRUE(images.egg->dockerImages);
    const QList<QPair<QString, QString>> expected = {
        {"Java 21", "img:21"}, {"Java 8", "img:8"}, {"Java 17", "17"}};
    EXPECT_EQ(*images.egg->dockerImages, expected); // the sent order, not sorted
    EXPECT_EQ(images.egg->modType, "steam");

    for (const char* none : {R"({})", R"({"egg":{}})", R"({"egg":null})", R"({"egg":"x"})"}) {
        SCOPED_TRACE(none);
        EXPECT_FALSE(read(none).egg);
    }
    const CloudServer plain = read(R"({"egg":{"id":18}})");
    ASSERT_TRUE(plain.egg);
    EXPECT_FALSE(plain.egg->dockerImages);
    EXPECT_FALSE(plain.egg->modType);

    for (const char* bad : {R"({"egg":{"dockerImages":{"a":"b"}}})", R"({"egg":{"dockerImages":3}})",
                            R"({"egg":{"dockerImages":"not json"}})", R"({"egg":{"dockerImages":"[1]"}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(read(bad), JsonError);
    }
}

TEST(CloudServerRecord, StatusTextAndColour) {
    struct Running {
        const char* value;
        QString title;
        QRgb color;
    } running[] = {
        {"running", t::kRunning, c::kRunningGreen},      {"offline", t::kStopped, c::kStoppedRed},
        {"stopping", t::kStopping, c::kStoppedRed},      {"starting", t::kStarting, c::kStartingYellow},
        {"connecting", t::kConnecting, c::kUnknownGrey}, {"error", t::kConnectionError, c::kStoppedRed},
        {"sleeping", t::kUnknown, c::kUnknownGrey},
    };
    for (const Running& r : running) {
        SCOPED_TRACE(r.value);
        CloudServer s = read(R"({"state":"normal"})");
        s.setRunningStatus(QString::fromLatin1(r.value));
        EXPECT_EQ(s.getDisplayStatusTitle(), r.title);
        EXPECT_EQ(s.getDisplayStatusColor(), QColor::fromRgba(r.color));
    }
    struct Panel {
        const char* value;
        QString title;
        QRgb color;
    } panel[] = {{"installing", t::kInstalling, c::kInstallingOrange},
                 {"restore", t::kRestoring, c::kStartingYellow},
                 {"suspended", t::kExpired, c::kStoppedRed},
                 {"other", t::kUnknown, c::kUnknownGrey}};
    for (const Panel& p : panel) {
        SCOPED_TRACE(p.value);
        CloudServer s = read("{}");
        s.setStatus(QString::fromLatin1(p.value));
        EXPECT_EQ(s.getDisplayStatusTitle(), p.title);
        EXPECT_EQ(s.getDisplayStatusColor(), QColor::fromRgba(p.color));
    }

    // The text puts the panel status first, the colour the running state.
    CloudServer installing = read(R"({"installStatus":"installing"})");
    installing.setStatus("installing");
    installing.setRunningStatus(QStringLiteral("error"));
    EXPECT_EQ(installing.getDisplayStatusTitle(), t::kInstalling);
    EXPECT_EQ(installing.getDisplayStatusColor(), QColor::fromRgba(c::kStoppedRed));
    installing.clearStatus();
    EXPECT_FALSE(installing.installStatus);
    EXPECT_EQ(installing.getDisplayStatusTitle(), t::kConnectionError);
    installing.setRunningStatus(std::nullopt);
    EXPECT_FALSE(installing.runningStatusTitle);
    EXPECT_EQ(installing.getDisplayStatusColor(), QColor::fromRgba(c::kUnknownGrey));

    // Before the connection pass: the listed state, "normal" reading as stopped.
    struct Fallback {
        const char* json;
        QString title;
    } fallbacks[] = {{R"({"state":"normal"})", t::kStopped},
                     {R"({})", t::kUnknown},
                     {R"({"state":"expire"})", t::kUnknown},
                     {R"({"state":"normal","status":"restore"})", t::kRestoring},
                     {R"({"status":"error"})", t::kError}};
    for (const Fallback& f : fallbacks) {
        SCOPED_TRACE(f.json);
        EXPECT_EQ(read(f.json).getDisplayStatusTitle(), f.title);
    }
}

TEST(CloudServerRecord, ExpiryAndWrittenForm) {
    const CloudServer dated = read(R"({"expireTime":"2026-04-01T08:00:00","packageType":"egg","eggId":"9"})");
    EXPECT_EQ(dated.expireTime, QDateTime(QDate(2026, 4, 1), QTime(8, 0)));
    for (const char* undated : {R"({})", R"({"expireTime":null})", R"({"expireTime":"soon"})"}) {
        SCOPED_TRACE(undated);
        EXPECT_EQ(read(undated).expireTime, kNow.addSecs(30 * 24 * 3600));
    }

    const Json written = dated.toJson();
    EXPECT_TRUE(written.contains("expiresAt"));
    EXPECT_FALSE(written.contains("expireTime"));
    EXPECT_FALSE(written.contains("packageType"));
    EXPECT_FALSE(written.contains("eggId"));
    EXPECT_TRUE(written.at("egg").is_null());
    EXPECT_EQ(parseIsoDateTime(toQString(written.at("expiresAt"))), dated.expireTime);
    // Read back, the expiry is not there under its listed key.
    EXPECT_EQ(CloudServer::fromJson(written, kNow).expireTime, kNow.addSecs(30 * 24 * 3600));

    const CloudServer egg = read(R"({"egg":{"id":1,"dockerImages":"{\"b\":\"2\",\"a\":\"1\"}"}})");
    EXPECT_EQ(dumpJson(egg.toJson().at("egg")),
              R"({"id":1,"name":"","dockerImages":{"b":"2","a":"1"},"modType":null})");
}
