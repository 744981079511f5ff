// The demo servers' launch settings: changes that the server list shows, and startup variables
// whose saves the rules check.
#include "api/cloud_server/servers_api.h"
#include "api/user/answer_body.h"
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "models/cloud_server/cloud_server.h"
#include "services/api_exception.h"

namespace orvo::dev {
namespace {

const QString kServer = QStringLiteral("srv-1001");

class LaunchSettingsRoutesTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override { registerCloudServerRoutes(b); }

    std::shared_ptr<CloudServer> listed(ServersApi& servers) {
        for (const auto& server : test::runTask(servers.getMyServers()))
            if (server->id == kServer)
                return server;
        return nullptr;
    }

    // The API client's failure of a refused request.
    template <class Call> bool refused(Call call) {
        try {
            test::runTask(call());
        } catch (const ApiException&) {
            return true;
        }
        return false;
    }
};

TEST_F(LaunchSettingsRoutesTest, ChangesShowInTheServerList) {
    ServersApi servers(*api);
    const auto before = listed(servers);
    ASSERT_TRUE(before && before->egg && before->egg->dockerImages);
    EXPECT_EQ(before->autoRenew, 1);
    EXPECT_FALSE(before->startup.isEmpty());
    const QString java8 = before->egg->dockerImages->last().second;

    test::runTask(servers.renameServer(kServer, QStringLiteral("新名字")));
    test::runTask(servers.updateDockerImage(kServer, java8));
    test::runTask(servers.updateAutoRenew(kServer, false));
    test::runTask(servers.reinstallServer(kServer));
    const auto after = listed(servers);
    EXPECT_EQ(after->name, QStringLiteral("新名字"));
    EXPECT_EQ(after->image, java8);
    EXPECT_EQ(after->autoRenew, 0);

    EXPECT_TRUE(refused([&] { return servers.updateDockerImage(kServer, QStringLiteral("other:1")); }));
    EXPECT_TRUE(refused([&] { return servers.renameServer(kServer, QStringLiteral("  ")); }));
    EXPECT_TRUE(refused([&] {
        return discardBody(api->post(QStringLiteral("/servers/updateAutoRenew"),
                                     Json{{"serverId", kServer}, {"autoRenew", true}}));
    }));
    EXPECT_EQ(listed(servers)->image, java8);
}

TEST_F(LaunchSettingsRoutesTest, StartupVariablesSaveWithinTheirRules) {
    ServersApi servers(*api);
    QList<StartupVariable> variables = test::runTask(servers.getStartupVariables(kServer));
    ASSERT_EQ(variables.size(), 4);
    EXPECT_EQ(variables[1].dropdownValues(), (QStringList{"latest", "1.20.4", "1.19.4"}));
    EXPECT_FALSE(variables[2].options) << "an integer rule is a text field";
    EXPECT_FALSE(variables[3].isEditable);

    test::runTask(
        servers.updateStartup(kServer, QStringLiteral("MINECRAFT_VERSION"), QStringLiteral("1.20.4")));
    test::runTask(servers.updateStartup(kServer, QStringLiteral("BUILD_NUMBER"), QStringLiteral("42")));
    const std::pair<const char*, const char*> refusedSaves[] = {
        {"MINECRAFT_VERSION", "1.8"}, {"BUILD_NUMBER", "abc"}, {"BUILD_NUMBER", "0"}, {"SERVER_PORT", "1"}};
    for (const auto& [key, value] : refusedSaves)
        EXPECT_TRUE(refused([&] { return servers.updateStartup(kServer, key, value); })) << key << value;
    variables = test::runTask(servers.getStartupVariables(kServer));
    EXPECT_EQ(variables[1].serverValue, "1.20.4");
    EXPECT_EQ(variables[2].serverValue, "42");
    EXPECT_EQ(variables[3].serverValue, "25565");
    EXPECT_TRUE(test::runTask(servers.getStartupVariables(QStringLiteral("srv-1002"))).isEmpty());
}

} // namespace
} // namespace orvo::dev
