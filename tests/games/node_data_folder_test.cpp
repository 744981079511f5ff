// The node's data folder as the client writes it from the backend's node record.
#include "games/node_fixture.h"
#include "services/game/node_record.h"
#include "services/game/texts.h"
#include "support/diag_capture.h"

namespace orvo::test {
namespace {

using NodeDataFolderTest = NodeFixture;

Json withPlanetData(Json data) {
    Json record = nodeRecord(9993);
    record["planet"]["data"] = std::move(data);
    return record;
}

Json withSettings(Json settings) {
    Json record = nodeRecord(9993);
    record["localConf"]["settings"] = std::move(settings);
    return record;
}

TEST_F(NodeDataFolderTest, RecordsThatDoNotPassAreRefusedBeforeAnythingIsWritten) {
    Json tooLong = Json::array();
    for (qsizetype i = 0; i <= NodeRecord::kMaxPlanetBytes; ++i)
        tooLong.push_back(7);
    Json localConfText = nodeRecord(9993);
    localConfText["localConf"] = "text";
    Json withoutSettingsPort = nodeRecord(9993);
    withoutSettingsPort["localConf"] = Json{{"physical", Json::object()}};

    const struct {
        const char* name;
        Json record;
        QString failure;
    } cases[] = {
        {"no record", Json(), texts::kNodeRecordMissing},
        {"a list", Json::array({1}), texts::kNodeRecordMalformed + "[1]"},
        {"no planet", Json{{"localConf", Json::object()}},
         texts::kNodeRecordMalformed + R"({"localConf":{}})"},
        {"planet a number", Json{{"planet", 5}}, texts::kPlanetMalformed + "5"},
        {"planet without data", Json{{"planet", Json::object()}}, texts::kPlanetMalformed + "{}"},
        {"data a text", withPlanetData("AAEC"), texts::kPlanetDataInvalid},
        {"data empty", withPlanetData(Json::array()), texts::kPlanetDataInvalid},
        {"a byte above 255", withPlanetData({1, 256}), texts::kPlanetDataInvalid},
        {"a negative byte", withPlanetData({-1}), texts::kPlanetDataInvalid},
        {"a fraction", withPlanetData({1.5}), texts::kPlanetDataInvalid},
        {"a byte as text", withPlanetData({"1"}), texts::kPlanetDataInvalid},
        {"more than a mebibyte", withPlanetData(tooLong), texts::kPlanetDataInvalid},
        {"localConf a text", localConfText, texts::kLocalConfInvalid + R"("text")"},
        {"no primaryPort", withoutSettingsPort,
         texts::kLocalConfInvalid + R"({"physical":{},"settings":{"forceTcpRelay":false}})"},
        {"settings a number", withSettings(5), texts::kLocalConfInvalid},
        {"port 0", withSettings({{"primaryPort", 0}}), texts::kLocalConfInvalid},
        {"port 65536", withSettings({{"primaryPort", 65536}}), texts::kLocalConfInvalid},
        {"port as text", withSettings({{"primaryPort", "9993"}}), texts::kLocalConfInvalid},
        {"port as fraction", withSettings({{"primaryPort", 9993.0}}), texts::kLocalConfInvalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString failure = failureOf(node->savePlanetData(c.record, false));
        EXPECT_TRUE(failure.startsWith(c.failure)) << failure.left(200).toStdString();
        EXPECT_FALSE(QFileInfo::exists(dataFile("planet")));
        EXPECT_FALSE(QFileInfo::exists(dataFile("local.conf")));
        EXPECT_FALSE(node->primaryPort());
    }
}

TEST_F(NodeDataFolderTest, WritesThePlanetTheConfigurationAndTheDriversAndClearsTheSubfolders) {
    for (const char* sub : {"controller.d", "networks.d/old", "peers.d"})
        QDir().mkpath(dataFile(sub));
    writeFile(dataFile("networks.d/old/1234.conf"), "stale");
    writeFile(dataFile("identity.secret"), "kept");

    runTask(node->savePlanetData(nodeRecord(9993), true));

    EXPECT_EQ(readAll(dataFile("planet")), QByteArray("\x7f\x00\x01\xff\x00\x2a", 6));
    // Every entry of the backend's object in its order; only the relay choice is added.
    EXPECT_EQ(readAll(dataFile("local.conf")),
              R"({"physical":{"10.0.0.0/8":{"blacklist":true}},"settings":{"primaryPort":9993,)"
              R"("allowTcpFallbackRelay":true,"portMappingEnabled":false,"forceTcpRelay":true},)"
              R"("devNode":{"assign":"soon"}})");
    for (const QString& name : NodeControl::adapterDriverFiles())
        EXPECT_EQ(readAll(dataFile(name)), "driver " + name.toUtf8());
    for (const char* sub : {"controller.d", "networks.d", "peers.d"})
        EXPECT_FALSE(QFileInfo::exists(dataFile(sub))) << sub;
    EXPECT_EQ(readAll(dataFile("identity.secret")), "kept");
    EXPECT_EQ(node->primaryPort(), 9993);
    ASSERT_EQ(folders.requests.size(), 1u);
    EXPECT_EQ(folders.requests[0].first, programData.path());
    EXPECT_EQ(folders.requests[0].second, (std::vector<std::wstring>{L"ZeroTier", L"One"}));
}

TEST_F(NodeDataFolderTest, AnOccupiedPortMovesToTheNextFreeOneForTheFileAndEveryRequest) {
    const int free = freeLoopbackPort();
    commands->listening = {free - 2, free - 1};
    DiagCapture diags;

    runTask(node->savePlanetData(nodeRecord(free - 2), false));

    EXPECT_EQ(node->primaryPort(), free);
    EXPECT_EQ(parseJson(readAll(dataFile("local.conf")))["settings"]["primaryPort"], free);
    EXPECT_TRUE(diags.contains(texts::kPortSwitched.arg(free - 2).arg(free)));
    runTask(node->startZeroTierNode());
    EXPECT_EQ(fake->startedPort(), free);
    EXPECT_EQ(runTask(node->getZeroTierId()), fake->api().address());
}

TEST_F(NodeDataFolderTest, NoFreePortAmongTheHundredFails) {
    for (int p = 20000; p < 20100; ++p)
        commands->listening.insert(p);
    EXPECT_EQ(failureOf(node->savePlanetData(nodeRecord(20000), false)), texts::kPortNoneFree.arg(20000));
    EXPECT_FALSE(QFileInfo::exists(dataFile("local.conf")));
}

TEST_F(NodeDataFolderTest, ADriverFileThatCannotBeCopiedFailsWithItsName) {
    QFile::remove(QDir(install.path()).filePath(QStringLiteral("zttap300.sys")));
    const QString failure = failureOf(node->savePlanetData(nodeRecord(9993), false));
    EXPECT_TRUE(failure.startsWith(texts::kFileCopyFailed.arg(QStringLiteral("zttap300.sys"), QString())))
        << failure.toStdString();
}

TEST_F(NodeDataFolderTest, WithoutLocalConfNoPortIsKnownAndTheLocalApiSaysSo) {
    Json record = nodeRecord(9993);
    record.erase("localConf");
    runTask(node->savePlanetData(record, false));
    EXPECT_FALSE(QFileInfo::exists(dataFile("local.conf")));
    EXPECT_TRUE(QFileInfo::exists(dataFile("planet")));
    EXPECT_EQ(failureOf(node->getNetworks()), texts::kPortMissing);
}

TEST_F(NodeDataFolderTest, ARefusedDataFolderFailsWithTheReason) {
    folders.refusal = "数据目录是链接，出于安全原因拒绝使用: C:\\ProgramData\\ZeroTier";
    EXPECT_EQ(failureOf(node->savePlanetData(nodeRecord(9993), false)),
              texts::kNodeFolderRefused + QString::fromStdString(folders.refusal));
}

} // namespace
} // namespace orvo::test
