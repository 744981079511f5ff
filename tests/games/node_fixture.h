#pragma once

// The frame of the network node tests: node control over the scripted runner, the fake system
// commands, a data folder and an install folder of its own, and the fake node on 127.0.0.1 that
// the runner's "-C" starts.
#include "foundation/json.h"
#include "services/game/join_progress.h"
#include "services/game/node_control.h"
#include "services/platform/desktop/system_commands.h"
#include "support/fake_node_api.h"
#include "support/fake_os.h"
#include "support/fake_process_runner.h"
#include "support/fake_system_commands.h"
#include "support/free_port.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "utils/client_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace orvo::test {

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A node record as the backend sends it, with entries of local.conf the client must keep.
inline Json nodeRecord(int port) {
    return Json{{"planet", {{"data", {127, 0, 1, 255, 0, 42}}}},
                {"localConf",
                 {{"physical", {{"10.0.0.0/8", {{"blacklist", true}}}}},
                  {"settings",
                   {{"primaryPort", port}, {"allowTcpFallbackRelay", true}, {"portMappingEnabled", false}}},
                  {"devNode", {{"assign", "soon"}}}}}};
}

class NodeFixture : public ::testing::Test {
protected:
    NodeFixture() : programData(QDir(ctx.dataDir()).filePath(QStringLiteral("program-data")).toStdWString()) {
        QDir().mkpath(QString::fromStdWString(programData.path()));
        commands = &ctx->provide<SystemCommands>(std::make_unique<FakeSystemCommands>());
        const QDir folder(install.path());
        writeFile(folder.filePath(NodeControl::kNodeProgram), "node program");
        for (const QString& name : NodeControl::adapterDriverFiles())
            writeFile(folder.filePath(name), "driver " + name.toUtf8());
        timings.nodeReady = std::chrono::seconds(5);
        timings.localRequest = std::chrono::seconds(5);
        make();
    }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A fresh node control with the fixture's timings.
    void make() {
        node.reset();
        node = std::make_unique<NodeControl>(
            NodeControl::Services{runner, *commands, programData, folders, ctx.clock(), progress}, timings,
            install.path());
        fake = std::make_unique<FakeNodeApi>(runner, node->nodeProgramPath(), dataFolder());
    }

    QString dataFolder() const {
        return QDir(QString::fromStdWString(programData.path())).filePath(QStringLiteral("ZeroTier/One"));
    }
    QString dataFile(const QString& name) const { return QDir(dataFolder()).filePath(name); }

    // The data folder written for a free port and the node started on it.
    void startNode() {
        port = freeLoopbackPort();
        runTask(node->savePlanetData(nodeRecord(port), false));
        runTask(node->startZeroTierNode());
    }

    // The message of the ClientError that `task` raises; empty when it raises none.
    template <class T> static QString failureOf(QCoro::Task<T> task) {
        try {
            runTask(std::move(task));
        } catch (const ClientError& e) {
            return e.message();
        }
        return {};
    }

    TestContext ctx;
    FakeProcessRunner runner;
    FakeSystemCommands* commands = nullptr;
    FakeProgramDataFolder programData;
    FakeFolderPreparer folders;
    JoinProgress progress;
    QTemporaryDir install;
    OnlinePlayTimings timings;
    std::unique_ptr<NodeControl> node;
    std::unique_ptr<FakeNodeApi> fake;
    int port = 0;
};

} // namespace orvo::test
