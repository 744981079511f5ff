// The rooms' node records of the development backend: the client's own check passes them, and the
// development node reads its behaviour from the local.conf the client writes of them.
#include "dev_node_config.h"
#include "dev_node_record.h"
#include "services/game/node_record.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvo::dev {
namespace {

TEST(DevNodeRecordTest, EachRecordPassesTheClientsCheckAndTellsTheDevelopmentNodeWhatToDo) {
    const struct {
        DevNodeAssign assign;
        const char* text;
        bool withoutRelay;
        bool withRelay;
    } cases[] = {
        {DevNodeAssign::Soon, "soon", true, true},
        {DevNodeAssign::AfterTcpRelay, "after-tcp-relay", false, true},
        {DevNodeAssign::Never, "never", false, false},
    };
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("local.conf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Json record =
            devNodeRecord(QStringLiteral("8056c2e21c000001"), c.assign, QStringLiteral("f00dfeed42"));
        EXPECT_EQ(record["localConf"]["devNode"]["assign"], c.text);
        for (const bool relay : {false, true}) {
            const NodeRecord checked = NodeRecord::check(record, relay);
            EXPECT_GT(checked.planet().size(), 8);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(dumpJson(*checked.localConf()));
            file.close();
            const DevNodeConfig config = DevNodeConfig::read(path);
            EXPECT_EQ(config.primaryPort, checked.primaryPort());
            EXPECT_EQ(config.ownerPeer, QStringLiteral("f00dfeed42"));
            EXPECT_EQ(config.assignsAddress(), relay ? c.withRelay : c.withoutRelay);
        }
    }
}

TEST(DevNodeRecordTest, ThePortIsFreeOnThisMachine) {
    const int port = freeNodePort();
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost, static_cast<quint16>(port)));
}

} // namespace
} // namespace orvo::dev
