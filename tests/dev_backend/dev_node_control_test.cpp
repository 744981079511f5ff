// Node control against the development node itself, started through the real process runner from
// an install folder of the test's own: the room's record from the development backend, the real
// pipes of the node's error output, its token and its local API on 127.0.0.1.
#include "dev_node_record.h"
#include "os/linux/linux_folder_preparer.h"
#include "os/linux/linux_program_data_folder.h"
#include "os/linux/no_system_folder.h"
#include "os/process_runner.h"
#include "services/game/join_progress.h"
#include "services/game/node_control.h"
#include "support/fake_system_commands.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvo::test {
namespace {

class DataDirForChildren {
public:
    explicit DataDirForChildren(const QString& folder) : m_previous(qgetenv("ORVO_DATA_DIR")) {
        qputenv("ORVO_DATA_DIR", folder.toUtf8());
    }
    ~DataDirForChildren() {
        if (m_previous.isNull())
            qunsetenv("ORVO_DATA_DIR");
        else
            qputenv("ORVO_DATA_DIR", m_previous);
    }

private:
    QByteArray m_previous;
};

TEST(DevNodeControlTest, TheDevelopmentNodeStartsJoinsAssignsAndAnswersAsTheClientExpects) {
    TestContext ctx;
    QTemporaryDir install;
    const QDir folder(install.path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVO_DEV_NODE_BIN), folder.filePath(NodeControl::kNodeProgram)));
    for (const QString& name : NodeControl::adapterDriverFiles()) {
        QFile driver(folder.filePath(name));
        ASSERT_TRUE(driver.open(QIODevice::WriteOnly));
        driver.write("stand-in");
    }
    // The node finds its data folder as the client does, through the inherited ORVO_DATA_DIR.
    const DataDirForChildren dataDir(ctx.dataDir());
    os::NoSystemFolder systemFolder;
    SystemProcessRunner runner(systemFolder);
    // Ports and processes from the fake: no development node of a running demo is ever ended.
    FakeSystemCommands& commands = ctx->provide<SystemCommands>(std::make_unique<FakeSystemCommands>());
    os::LinuxProgramDataFolder programData(ctx.dataDir());
    os::LinuxFolderPreparer folders;
    JoinProgress progress;
    NodeControl node({runner, commands, programData, folders, ctx.clock(), progress}, OnlinePlayTimings{},
                     install.path());

    const QString nwid = QStringLiteral("8056c2e21c000001");
    runTask(node.savePlanetData(dev::devNodeRecord(nwid, dev::DevNodeAssign::Soon, "f00dfeed42"), false));
    runTask(node.startZeroTierNode(), std::chrono::seconds(20));
    ASSERT_TRUE(node.hasToken());
    EXPECT_TRUE(runTask(node.isNodeAnswering()));
    EXPECT_EQ(runTask(node.getZeroTierId()).size(), 10);
    runTask(node.joinZeroTierNetwork(nwid));
    Json network = Json::object();
    for (int poll = 0; poll < 5 && network.value("status", "") != "OK"; ++poll)
        network = runTask(node.getNetworks()).at(0);
    EXPECT_EQ(network["status"], "OK");
    EXPECT_TRUE(toQString(network["assignedAddresses"].at(0)).startsWith("10.147.20."));
    EXPECT_TRUE(runTask(node.checkDirectConnection("f00dfeed42")));
    runTask(node.leaveNetwork(nwid));
    EXPECT_TRUE(runTask(node.getNetworks()).empty());

    node.endNode();
    EXPECT_TRUE(waitUntil([&] { return !runTask(node.isNodeAnswering()); }));
}

} // namespace
} // namespace orvo::test
