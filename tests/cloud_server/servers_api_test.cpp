// Request shapes and answer reading of the hosted-server clients, against the fake backend.
#include "api/cloud_server/cloud_server_command_group_api.h"
#include "api/cloud_server/servers_api.h"
#include "models/cloud_server/cloud_server.h"
#include "services/api_service.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace orvo;
using namespace orvo::test;

namespace {

template <class T> QCoro::Task<> ignore(QCoro::Task<T> task) {
    co_await std::move(task);
}

class ServersApiTest : public ::testing::Test {
protected:
    ServersApiTest() : api(provideApiServices(ctx.context(), backend)) {}

    void answer(const QString& path, const Json& body) { backend.setAnswer(path, FakeAnswer::ok(body)); }

    TestContext ctx;
    FakeBackend backend;
    ApiService& api;
};

struct ShapeCase {
    const char* name;
    std::function<QCoro::Task<>(ApiService&)> call;
    const char* method;
    const char* rawPath; // as sent, below "/api", percent-encoded
    const char* payload; // the body of a POST, the decoded query of a GET ("" for none)
};

std::vector<ShapeCase> shapeCases() {
    const Json upgrade = Json{{"serverId", "s1"}, {"cpu", 200}, {"memory", "4096"}};
    return {
        {"server list", [](ApiService& a) { return ignore(ServersApi(a).getMyServers()); }, "GET",
         "/servers/getMyServers", ""},
        {"daemon address, the id as one segment",
         [](ApiService& a) { return ignore(ServersApi(a).getWebsocket("a/b ?")); }, "GET",
         "/servers/getWebsocket/a%2Fb%20%3F", ""},
        {"ports", [](ApiService& a) { return ignore(ServersApi(a).getNetworks("s1")); }, "GET",
         "/servers/getNetWorks/s1", ""},
        {"default port, the id a number",
         [](ApiService& a) { return ServersApi(a).setDefaultNetwork("s1", 7); }, "POST",
         "/servers/netWorks/primary", R"({"serverId":"s1","networkId":7})"},
        {"port notes", [](ApiService& a) { return ServersApi(a).updateNetworkNotes("s1", 7, "主端口"); },
         "POST", "/servers/netWorks/setNote", R"({"serverId":"s1","networkId":7,"notes":"主端口"})"},
        {"backups", [](ApiService& a) { return ignore(ServersApi(a).getBackups("s1")); }, "GET",
         "/servers/backups/getBackups/s1", ""},
        {"backup without an ignore list",
         [](ApiService& a) { return ServersApi(a).createBackup("s1", "每日", true, std::nullopt); }, "POST",
         "/servers/netWorks/create", R"({"serverId":"s1","name":"每日","isLocked":true,"ignored":null})"},
        {"backup with an ignore list",
         [](ApiService& a) {
             return ServersApi(a).createBackup("s1", "b", false, QStringLiteral("*.log\nlogs/"));
         },
         "POST", "/servers/netWorks/create",
         R"({"serverId":"s1","name":"b","isLocked":false,"ignored":"*.log\nlogs/"})"},
        {"delete backup, two segments",
         [](ApiService& a) { return ServersApi(a).deleteBackup("s/1", "u#2"); }, "POST",
         "/servers/backups/delete/s%2F1/u%232", "{}"},
        {"lock backup", [](ApiService& a) { return ServersApi(a).toggleBackupLock("s1", "u2"); }, "POST",
         "/servers/backups/lock/s1/u2", "{}"},
        {"download address",
         [](ApiService& a) { return ignore(ServersApi(a).getBackupDownloadUrl("s1", "u2")); }, "GET",
         "/servers/backups/download/s1/u2", ""},
        {"restore", [](ApiService& a) { return ServersApi(a).restoreBackup("s1", "u2", true); }, "POST",
         "/servers/backups/restore", R"({"serverId":"s1","uuid":"u2","truncate":true})"},
        {"databases", [](ApiService& a) { return ignore(ServersApi(a).getDatabases("s1")); }, "GET",
         "/servers/databases/getDatabases/s1", ""},
        {"create database",
         [](ApiService& a) { return ignore(ServersApi(a).createDatabase("s1", "world", "%")); }, "POST",
         "/servers/databases/create", R"({"serverId":"s1","database":"world","remote":"%"})"},
        {"reset password", [](ApiService& a) { return ServersApi(a).resetDatabasePassword("s1", "d3"); },
         "POST", "/servers/databases/password/s1/d3", "{}"},
        {"delete database", [](ApiService& a) { return ServersApi(a).deleteDatabase("s1", "d3"); }, "POST",
         "/servers/databases/delete/s1/d3", "{}"},
        {"reinstall an official package: three keys",
         [](ApiService& a) {
             return ServersApi(a).integrationPackageReinstall("s1", "egg", QStringLiteral("12"),
                                                              std::nullopt);
         },
         "POST", "/servers/integrationPackageReinstall",
         R"({"serverId":"s1","packageType":"egg","eggId":"12"})"},
        {"reinstall a user package",
         [](ApiService& a) {
             return ServersApi(a).integrationPackageReinstall("s1", "integration", std::nullopt,
                                                              QStringLiteral("u9"));
         },
         "POST", "/servers/integrationPackageReinstall",
         R"({"serverId":"s1","packageType":"integration","integrationId":"u9"})"},
        {"upgrade price, the parameters key by key",
         [upgrade](ApiService& a) { return ignore(ServersApi(a).getUpgradationPrice(upgrade)); }, "GET",
         "/servers/getUpgradationPrice", "serverId=s1&cpu=200&memory=4096"},
        {"upgrade order",
         [upgrade](ApiService& a) { return ignore(ServersApi(a).saveUpgradeOrder(upgrade)); }, "POST",
         "/cloudServerUpgradeOrder/saveUpgradeOrder", R"({"serverId":"s1","cpu":200,"memory":"4096"})"},
        {"upgrade balance payment",
         [](ApiService& a) { return ServersApi(a).balancePayUpgradeOrder("NO1", "123456"); }, "POST",
         "/cloudServerUpgradeOrder/balancePay", R"({"orderNo":"NO1","code":"123456"})"},
        {"command tree",
         [](ApiService& a) { return ignore(CloudServerCommandGroupApi(a).getCommandTree("s1")); }, "GET",
         "/cloudServerCommandGroup/getCommandTree/s1", ""},
        {"rename, the name unchanged",
         [](ApiService& a) { return ServersApi(a).renameServer("s1", " 生存 服 "); }, "POST",
         "/servers/renameServer", R"({"serverId":"s1","name":" 生存 服 "})"},
        {"reinstall, the id as one segment and an empty object",
         [](ApiService& a) { return ServersApi(a).reinstallServer("a/b"); }, "POST",
         "/servers/reinstall/a%2Fb", "{}"},
        {"runtime image", [](ApiService& a) { return ServersApi(a).updateDockerImage("s1", "img:17"); },
         "POST", "/servers/updateDockerImage", R"({"serverId":"s1","dockerImage":"img:17"})"},
        {"auto-renewal on as the integer 1",
         [](ApiService& a) { return ServersApi(a).updateAutoRenew("s1", true); }, "POST",
         "/servers/updateAutoRenew", R"({"serverId":"s1","autoRenew":1})"},
        {"auto-renewal off as the integer 0",
         [](ApiService& a) { return ServersApi(a).updateAutoRenew("s1", false); }, "POST",
         "/servers/updateAutoRenew", R"({"serverId":"s1","autoRenew":0})"},
        {"startup variables, the id as one segment",
         [](ApiService& a) { return ignore(ServersApi(a).getStartupVariables("a b")); }, "GET",
         "/servers/getStartup/a%20b", ""},
        {"startup variable save",
         [](ApiService& a) { return ServersApi(a).updateStartup("s1", "BUILD_NUMBER", ""); }, "POST",
         "/servers/updateStartup", R"({"serverId":"s1","key":"BUILD_NUMBER","value":""})"},
        {"workshop page without a search text",
         [](ApiService& a) {
             return ignore(ServersApi(a).getWorkshopPage({2, 20}, "", "s1"));
         },
         "GET", "/servers/workshopPage", "serverId=s1&currentPage=2&pageSize=20"},
        {"workshop page, the search text as typed",
         [](ApiService& a) {
             return ignore(ServersApi(a).getWorkshopPage({1, 20}, "  ", "s1"));
         },
         "GET", "/servers/workshopPage", "serverId=s1&currentPage=1&pageSize=20&searchText=  "},
        {"workshop install", [](ApiService& a) { return ServersApi(a).workshopInstalled("123", "s1"); },
         "POST", "/servers/workshopInstalled", R"({"serverId":"s1","modId":"123"})"},
        {"workshop uninstall", [](ApiService& a) { return ServersApi(a).workshopUnInstalled("123", "s1"); },
         "POST", "/servers/workshopUnInstalled", R"({"serverId":"s1","modId":"123"})"},
    };
}

} // namespace

TEST_F(ServersApiTest, RequestShapes) {
    for (const ShapeCase& c : shapeCases()) {
        SCOPED_TRACE(c.name);
        backend.clearLog();
        backend.clearScripts();
        backend.setHandler(QUrl::fromPercentEncoding(QByteArray(c.rawPath)),
                           [](const FakeRequest&) { return FakeAnswer::ok(Json::array()); });
        try {
            runTask(c.call(api));
        } catch (const std::exception&) {
            // Some answers do not fit the reader; only the request matters here.
        }
        ASSERT_EQ(backend.requests().size(), 1u);
        const FakeRequest& r = backend.last();
        EXPECT_EQ(r.method, QByteArray(c.method));
        EXPECT_EQ(r.rawPath, QStringLiteral("/api") + QString::fromUtf8(c.rawPath));
        if (r.method == "POST")
            EXPECT_EQ(QString::fromUtf8(r.body), QString::fromUtf8(c.payload));
        else
            EXPECT_EQ(r.query.toString(QUrl::FullyDecoded), QString::fromUtf8(c.payload));
    }
}

TEST_F(ServersApiTest, IdsThatNameNoResourceSendNothing) {
    ServersApi servers(api);
    for (const QString& bad : {QString(), QStringLiteral("."), QStringLiteral("..")}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_THROW(runTask(servers.getWebsocket(bad)), std::invalid_argument);
        EXPECT_THROW(runTask(servers.getBackups(bad)), std::invalid_argument);
        EXPECT_THROW(runTask(servers.deleteBackup("s1", bad)), std::invalid_argument);
        EXPECT_THROW(runTask(servers.deleteDatabase(bad, "d1")), std::invalid_argument);
        EXPECT_THROW(runTask(CloudServerCommandGroupApi(api).getCommandTree(bad)), std::invalid_argument);
    }
    EXPECT_TRUE(backend.requests().empty());
}

TEST_F(ServersApiTest, ListsFailWholeOnOneBadElement) {
    ServersApi servers(api);
    answer("/servers/getMyServers", Json::array({Json{{"id", "1"}, {"memory", "2048"}}, Json{{"id", 2}}}));
    const auto list = runTask(servers.getMyServers());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0)->memory, 2048);
    EXPECT_EQ(list.at(1)->id, "2");
    answer("/servers/getMyServers",
           Json::array({Json{{"id", "1"}}, Json{{"id", "2"}, {"egg", {{"dockerImages", {{"a", "b"}}}}}}}));
    EXPECT_THROW(runTask(servers.getMyServers()), JsonError);
    backend.setAnswer("/servers/getMyServers", FakeAnswer::okWithoutBody());
    EXPECT_TRUE(runTask(servers.getMyServers()).isEmpty());

    answer("/servers/getNetWorks/s1",
           Json::array({Json{{"id", 1}, {"port", 25565}, {"isDefault", true}}, Json{{"id", "2"}}}));
    EXPECT_THROW(runTask(servers.getNetworks("s1")), JsonError);
    answer("/servers/backups/getBackups/s1",
           Json::array({Json{{"uuid", "u1"}}, Json{{"created_at", "昨天"}}}));
    EXPECT_THROW(runTask(servers.getBackups("s1")), JsonError);
    answer("/servers/databases/getDatabases/s1", Json::array({Json{{"id", "d1"}}, Json{{"name", 5}}}));
    EXPECT_THROW(runTask(servers.getDatabases("s1")), JsonError);

    CloudServerCommandGroupApi commands(api);
    const Json command = Json{{"command", "say hi"}, {"introduce", "问好"}};
    answer("/cloudServerCommandGroup/getCommandTree/s1",
           Json::array({Json{{"name", "常用"}, {"cloudServerCommands", Json::array({command})}}}));
    const auto tree = runTask(commands.getCommandTree("s1"));
    ASSERT_EQ(tree.size(), 1);
    EXPECT_EQ(tree.at(0).cloudServerCommands.at(0).introduce, "问好");
    answer("/cloudServerCommandGroup/getCommandTree/s1",
           Json::array({Json{{"name", "常用"}, {"cloudServerCommands", Json::array({command})}},
                        Json{{"name", "空"}}}));
    EXPECT_THROW(runTask(commands.getCommandTree("s1")), JsonError);
}

TEST_F(ServersApiTest, AnswerReaders) {
    ServersApi servers(api);
    answer("/servers/getWebsocket/s1", Json{{"socket", "wss://node.example/s1"}, {"token", "secret-token"}});
    const WebsocketInfo info = runTask(servers.getWebsocket("s1"));
    EXPECT_EQ(info.token, "secret-token");
    EXPECT_EQ(info.toString(), "WebsocketInfo(socket: wss://node.example/s1)");

    answer("/servers/backups/download/s1/u1", Json("https://dl.example/u1?sig=1"));
    EXPECT_EQ(runTask(servers.getBackupDownloadUrl("s1", "u1")), "https://dl.example/u1?sig=1");
    backend.setAnswer("/servers/backups/download/s1/u1", FakeAnswer::okWithoutBody());
    EXPECT_EQ(runTask(servers.getBackupDownloadUrl("s1", "u1")), "");
    answer("/servers/getUpgradationPrice", Json(12.5));
    EXPECT_EQ(runTask(servers.getUpgradationPrice(Json{{"serverId", "s1"}})), "12.5");

    answer("/servers/databases/getDatabases/s1",
           Json::array({Json{{"id", "d1"}, {"host", {{"address", "db.example"}, {"port", 3306}}}},
                        Json{{"id", "d2"},
                             {"max_connections", 5},
                             {"relationships", {{"password", {{"attributes", {{"password", "pw"}}}}}}}},
                        Json{{"id", "d3"}, {"relationships", {{"password", nullptr}}}}}));
    const auto databases = runTask(servers.getDatabases("s1"));
    ASSERT_EQ(databases.size(), 3);
    EXPECT_EQ(databases.at(0).host.fullAddress(), "db.example:3306");
    EXPECT_FALSE(databases.at(0).password);
    EXPECT_FALSE(databases.at(0).maxConnections);
    ASSERT_TRUE(databases.at(1).password);
    EXPECT_EQ(databases.at(1).password->password, "pw");
    EXPECT_EQ(databases.at(1).maxConnections, 5);
    EXPECT_FALSE(databases.at(2).password);
    EXPECT_EQ(dumpJson(databases.at(1).toJson().at("relationships")),
              R"({"password":{"object":"database_password","attributes":{"password":"pw"}}})");
}

TEST(ServerBackupRecord, SizeAndCreationTime) {
    struct Size {
        qint64 bytes;
        const char* shown;
    } sizes[] = {{0, "0 B"},           {1023, "1023 B"},           {1536, "1.50 KB"},
                 {1048576, "1.00 MB"}, {1073741823, "1024.00 MB"}, {1073741824, "1.00 GB"}};
    for (const Size& s : sizes) {
        ServerBackup b;
        b.bytes = s.bytes;
        EXPECT_EQ(b.formattedSize(), s.shown) << s.bytes;
    }

    // Shown as received whatever the local zone: a zoned time in UTC, a plain one unchanged.
    const QByteArray savedTz = qgetenv("TZ");
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    struct Time {
        const char* text;
        const char* shown;
    } times[] = {{"2024-03-05T14:07:09Z", "2024-03-05 14:07:09"},
                 {"2024-03-05T14:07:09+02:00", "2024-03-05 12:07:09"},
                 {"2024-03-05T23:30:00.5-01:00", "2024-03-06 00:30:00"},
                 {"2024-03-05T14:07:09", "2024-03-05 14:07:09"}};
    for (const Time& t : times) {
        SCOPED_TRACE(t.text);
        const ServerBackup b = ServerBackup::fromJson(Json{{"created_at", t.text}});
        EXPECT_EQ(b.formattedCreatedAt(), t.shown);
    }
    const QDateTime now(QDate(2026, 1, 2), QTime(3, 4, 5));
    EXPECT_EQ(ServerBackup::fromJson(Json::object(), now).formattedCreatedAt(), "2026-01-02 03:04:05");
    EXPECT_THROW(ServerBackup::fromJson(Json{{"created_at", "yesterday"}}), JsonError);
    EXPECT_THROW(ServerBackup::fromJson(Json{{"bytes", "12"}}), JsonError);
    const ServerBackup listed = ServerBackup::fromJson(Json{{"ignored_files", Json::array({"*.log", 3})}});
    EXPECT_EQ(listed.ignoredFiles, QStringList({"*.log", "3"}));
    if (savedTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedTz);
    tzset();
}
