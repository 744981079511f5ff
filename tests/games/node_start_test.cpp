// Starting the node program: an old node stopped, adapters removed, the ready phrase, the token.
#include "games/node_fixture.h"
#include "services/game/texts.h"
#include "support/act_when.h"

#include "support/diag_capture.h"
#include <QTimer>

namespace orvo::test {
namespace {

using NodeStartTest = NodeFixture;

QStringList argumentsOf(const std::vector<FakeProcessRunner::Call>& calls) {
    QStringList out;
    for (const auto& call : calls)
        out << (call.started ? QStringLiteral("start ") : QStringLiteral("run ")) + call.arguments.join(u' ');
    return out;
}

TEST_F(NodeStartTest, TheReadyPhraseInOnePieceOrSplitOverTwoStartsTheNodeAndReadsItsToken) {
    for (const auto ready : {FakeNodeApi::Ready::OnePiece, FakeNodeApi::Ready::TwoPieces}) {
        SCOPED_TRACE(ready == FakeNodeApi::Ready::OnePiece ? "one piece" : "two pieces");
        runner.calls.clear();
        make();
        fake->ready = ready;
        startNode();
        EXPECT_EQ(argumentsOf(runner.calls), (QStringList{"run -D", "start -C", "run -q getToken"}));
        EXPECT_EQ(runner.calls[1].program, QDir(install.path()).filePath(NodeControl::kNodeProgram));
        EXPECT_TRUE(node->hasToken());
        EXPECT_EQ(node->nodeProcessId(), fake->pid);
        // The token read is the one the node's API takes.
        EXPECT_EQ(runTask(node->getZeroTierId()), fake->api().address());
        EXPECT_EQ(commands->calls, (QStringList{"listeningPorts", "isImageRunning orvo-network_x64.exe"}));
        commands->calls.clear();
    }
}

TEST_F(NodeStartTest, NoReadyPhraseFailsPlainlyAfterTheLimitAndKeepsTheNodeForTheLeave) {
    timings.nodeReady = std::chrono::milliseconds(50);
    make();
    fake->ready = FakeNodeApi::Ready::Never;
    port = freeLoopbackPort();
    runTask(node->savePlanetData(nodeRecord(port), false));
    try {
        runTask(node->startZeroTierNode());
        FAIL() << "the start succeeded";
    } catch (const ClientError& e) {
        EXPECT_EQ(e.message(), texts::kNodeStartFailed);
        EXPECT_TRUE(e.isPlain());
    }
    EXPECT_EQ(node->nodeProcessId(), fake->pid);
    EXPECT_FALSE(node->hasToken());
    node->endNode();
    EXPECT_TRUE(fake->process()->killed);
}

TEST_F(NodeStartTest, ANodeThatEndsBeforeItIsReadyFailsAtOnce) {
    port = freeLoopbackPort();
    runTask(node->savePlanetData(nodeRecord(port), false));
    fake->ready = FakeNodeApi::Ready::Never;
    ActWhen end([&] { return fake->process() != nullptr; }, [&] { fake->process()->end(1); });
    EXPECT_EQ(failureOf(node->startZeroTierNode()), texts::kNodeStartFailed);
}

TEST_F(NodeStartTest, ATokenThatCannotBeReadFailsWithTheNodesErrorOutput) {
    fake->tokenAnswer = FakeProcessRunner::Answer::exited(1, {}, "orvo-network: service not running\n");
    port = freeLoopbackPort();
    runTask(node->savePlanetData(nodeRecord(port), false));
    EXPECT_EQ(failureOf(node->startZeroTierNode()),
              texts::kTokenFailed + "orvo-network: service not running");
}

TEST_F(NodeStartTest, AnOldNodeGivesItsTokenLeavesItsNetworksAndIsKilledBeforeThePause) {
    port = freeLoopbackPort();
    runTask(node->savePlanetData(nodeRecord(port), false));
    // The node of an earlier start still serves on the port, in one network.
    ASSERT_TRUE(fake->api().listen(static_cast<quint16>(port)));
    fake->api().addNetwork({"8056c2e21c000001", 0, {"10.147.17.5/24"}, 0});
    commands->runningImages = {NodeControl::kNodeProgram};

    runTask(node->startZeroTierNode());

    EXPECT_EQ(argumentsOf(runner.calls),
              (QStringList{"run -q getToken", "run -D", "start -C", "run -q getToken"}));
    EXPECT_EQ(commands->calls, (QStringList{"listeningPorts", "isImageRunning orvo-network_x64.exe",
                                            "killAll orvo-network_x64.exe"}));
    QStringList requests;
    for (const auto& r : fake->api().requests()) {
        EXPECT_TRUE(r.authorised) << r.path.toStdString();
        requests << QString::fromLatin1(r.method) + u' ' + r.path;
    }
    EXPECT_EQ(requests, (QStringList{"GET /network", "GET /network", "DELETE /network/8056c2e21c000001"}));
    // The second listing's wait inside the leave, then the pause after the kill.
    EXPECT_EQ(ctx.clock().sleeps(),
              (std::vector<std::chrono::milliseconds>{timings.secondListing, timings.afterKill}));
}

TEST_F(NodeStartTest, AnOldNodeThatCannotBeListedOrAskedIsStillKilled) {
    commands->runningImages = {NodeControl::kNodeProgram};
    fake->tokenAnswer = FakeProcessRunner::Answer::cannotRun("\"orvo-network_x64.exe\" could not start");
    runTask(node->killExistingOrvoNetwork());
    EXPECT_EQ(commands->calls.last(), "killAll orvo-network_x64.exe");
    EXPECT_EQ(ctx.clock().sleeps(), std::vector<std::chrono::milliseconds>{timings.afterKill});
}

TEST_F(NodeStartTest, AnAdapterThatStaysInstalledShowsOneWarningAndTheStartGoesOn) {
    fake->removalAnswer = FakeProcessRunner::Answer::exited(
        1, "removing adapters\n", "error: unable to uninstall one or more persistent tap devices\n");
    startNode();
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Warning), QStringList{texts::kAdapterRemovalFailed});
    EXPECT_TRUE(node->hasToken());
}

TEST_F(NodeStartTest, AHelperThatNeverEndsIsEndedAtItsTimeOut) {
    port = freeLoopbackPort();
    runTask(node->savePlanetData(nodeRecord(port), false));
    const struct {
        const char* name;
        QStringList arguments;
        std::chrono::milliseconds timeout;
    } helpers[] = {
        {"adapter removal", {"-D"}, timings.adapterRemoval},
        {"token", {"-q", "getToken"}, timings.tokenCommand},
    };
    for (const auto& helper : helpers) {
        SCOPED_TRACE(helper.name);
        runner.calls.clear();
        ctx.toasts().clear();
        FakeProcessRunner::Answer& answer =
            helper.arguments == QStringList{"-D"} ? fake->removalAnswer : fake->tokenAnswer;
        const FakeProcessRunner::Answer kept = answer;
        answer = FakeProcessRunner::Answer::hang();
        // A waiting run stays until the test settles it: polled, it is seen on any machine.
        bool timedOut = false;
        QTimer poll;
        poll.callOnTimeout([&] {
            const bool waiting = !runner.calls.empty() && runner.calls.back().arguments == helper.arguments &&
                                 runner.calls.back().pending && !runner.calls.back().pending->settled();
            if (!waiting)
                return;
            EXPECT_EQ(runner.calls.back().runOptions.timeout, helper.timeout);
            timedOut = true;
            runner.calls.back().pending->timeOut();
        });
        poll.start(5);
        const QString failure = failureOf(node->startZeroTierNode());
        EXPECT_TRUE(timedOut);
        if (helper.arguments == QStringList{"-D"}) {
            EXPECT_EQ(failure, QString());
            EXPECT_EQ(ctx.toasts().texts(ToastKind::Warning), QStringList{texts::kAdapterRemovalFailed});
        } else {
            EXPECT_TRUE(failure.startsWith(texts::kTokenFailed)) << failure.toStdString();
        }
        answer = kept;
    }
}

TEST_F(NodeStartTest, AMissingNodeProgramFailsWithItsPath) {
    QFile::remove(node->nodeProgramPath());
    EXPECT_EQ(failureOf(node->startZeroTierNode()), texts::kNodeProgramMissing + node->nodeProgramPath());
    EXPECT_EQ(failureOf(node->removeAllTap()), texts::kNodeProgramMissing + node->nodeProgramPath());
    EXPECT_TRUE(runner.calls.empty());
}

TEST_F(NodeStartTest, TheNodesErrorOutputReachesTheDiagnosticsWhileItRuns) {
    DiagCapture diags;
    startNode();
    fake->process()->writeErrorLater("peer 1a2b3c4d5e reachable\n");
    EXPECT_TRUE(waitUntil([&] { return diags.contains("peer 1a2b3c4d5e reachable"); }));
    EXPECT_TRUE(diags.contains(texts::kNodeReadyPhrase));
}

} // namespace
} // namespace orvo::test
