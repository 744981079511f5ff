// The demo servers' ports: seeded per server, notes that a reload shows, a default that moves.
#include "api/cloud_server/servers_api.h"
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "models/cloud_server/cloud_server.h"

namespace orvo::dev {
namespace {

class DemoPortsTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override { registerCloudServerRoutes(b); }
};

TEST_F(DemoPortsTest, EveryServerHasTwoToFourPortsWithOneDefault) {
    ServersApi servers(*api);
    for (const auto& server : test::runTask(servers.getMyServers())) {
        SCOPED_TRACE(server->id.toStdString());
        const QList<ServerPort> ports = test::runTask(servers.getNetworks(server->id));
        EXPECT_GE(ports.size(), 2);
        EXPECT_LE(ports.size(), 4);
        EXPECT_EQ(std::count_if(ports.begin(), ports.end(), [](const ServerPort& p) { return p.isDefault; }),
                  1);
    }
}

TEST_F(DemoPortsTest, ANoteIsStoredAndTheDefaultMoves) {
    ServersApi servers(*api);
    const QString id = QStringLiteral("srv-1001");
    QList<ServerPort> ports = test::runTask(servers.getNetworks(id));
    ASSERT_GE(ports.size(), 2);
    const qint64 other = ports[1].id;
    test::runTask(servers.updateNetworkNotes(id, other, QStringLiteral("备用端口")));
    test::runTask(servers.setDefaultNetwork(id, other));
    ports = test::runTask(servers.getNetworks(id));
    EXPECT_EQ(ports[1].notes, QStringLiteral("备用端口"));
    EXPECT_TRUE(ports[1].isDefault);
    EXPECT_FALSE(ports[0].isDefault);
}

} // namespace
} // namespace orvo::dev
