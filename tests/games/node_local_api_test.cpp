// The node's local API on 127.0.0.1: answers and their failures, the direct-path check, leaving
// every network, and what never leaves the client (the token, a proxy, the backend's token).
#include "games/node_fixture.h"
#include "services/game/texts.h"
#include "services/platform/desktop/api_service_io.h"
#include "support/diag_capture.h"

#include <QNetworkProxy>
#include <QSignalSpy>

namespace orvo::test {
namespace {

using dev::NodePeer;
using dev::ScriptedNodeAnswer;

using NodeLocalApiTest = NodeFixture;

TEST_F(NodeLocalApiTest, WrongAnswersFailWithTheirTexts) {
    startNode();
    const struct {
        const char* name;
        QString path;
        ScriptedNodeAnswer answer;
        std::function<QCoro::Task<>()> call;
        QString failure;
    } cases[] = {
        {"networks refused",
         "/network",
         {500, "node busy"},
         [&]() -> QCoro::Task<> { co_await node->getNetworks(); },
         texts::kNetworksFailed + "node busy"},
        {"networks no list",
         "/network",
         {200, R"({"nwid":"1"})"},
         [&]() -> QCoro::Task<> { co_await node->getNetworks(); },
         texts::kNetworksMalformed},
        {"networks no JSON",
         "/network",
         {200, "<html>"},
         [&]() -> QCoro::Task<> { co_await node->getNetworks(); },
         texts::kNetworksMalformed},
        {"join refused",
         "/network/8056c2e21c000001",
         {403, "not allowed"},
         [&]() -> QCoro::Task<> { co_await node->joinZeroTierNetwork("8056c2e21c000001"); },
         texts::kJoinNetworkFailed + "not allowed"},
        {"leave refused",
         "/network/8056c2e21c000001",
         {404, R"({"error":"no such network"})"},
         [&]() -> QCoro::Task<> { co_await node->leaveNetwork("8056c2e21c000001"); },
         texts::kLeaveNetworkFailed + R"({"error":"no such network"})"},
        {"status refused",
         "/status",
         {503, "starting"},
         [&]() -> QCoro::Task<> { co_await node->getZeroTierId(); },
         texts::kNodeIdFailed + "starting"},
        {"status a list",
         "/status",
         {200, "[]"},
         [&]() -> QCoro::Task<> { co_await node->getZeroTierId(); },
         texts::kNodeIdMalformed},
        {"address a number",
         "/status",
         {200, R"({"address":5})"},
         [&]() -> QCoro::Task<> { co_await node->getZeroTierId(); },
         texts::kNodeIdMalformed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake->api().answerNext(c.path, c.answer);
        EXPECT_EQ(failureOf(c.call()), c.failure);
    }
    EXPECT_EQ(failureOf(node->joinZeroTierNetwork(QString())), texts::kNetworkIdMissing);
}

TEST_F(NodeLocalApiTest, TheNodeRefusesARequestWithoutItsToken) {
    port = freeLoopbackPort();
    runTask(node->savePlanetData(nodeRecord(port), false));
    ASSERT_TRUE(fake->api().listen(static_cast<quint16>(port)));
    // No node started, so no token: the header is empty and the node refuses.
    EXPECT_EQ(failureOf(node->getNetworks()), texts::kNetworksFailed + R"({"error":"unauthorized"})");
    ASSERT_EQ(fake->api().requests().size(), 1u);
    EXPECT_EQ(fake->api().requests()[0].auth, QByteArray());
    EXPECT_FALSE(fake->api().requests()[0].authorised);
}

TEST_F(NodeLocalApiTest, ASlowAnswerTimesOutAsATransportFailure) {
    timings.localRequest = std::chrono::milliseconds(100);
    make();
    startNode();
    fake->api().setDelay("/network", std::chrono::seconds(3));
    try {
        runTask(node->getNetworks());
        FAIL() << "the request succeeded";
    } catch (const HttpError& e) {
        EXPECT_TRUE(e.timedOut());
    }
}

TEST_F(NodeLocalApiTest, WithoutAPortNothingIsSent) {
    EXPECT_EQ(failureOf(node->getNetworks()), texts::kPortMissing);
    EXPECT_EQ(failureOf(node->joinZeroTierNetwork("8056c2e21c000001")), texts::kPortMissing);
    EXPECT_EQ(failureOf(node->leaveNetwork("8056c2e21c000001")), texts::kPortMissing);
    EXPECT_EQ(failureOf(node->getZeroTierId()), texts::kPortMissing);
    EXPECT_FALSE(runTask(node->checkDirectConnection("a1b2c3d4e5")));
    EXPECT_FALSE(runTask(node->isNodeAnswering()));
}

TEST_F(NodeLocalApiTest, TheDirectPathCheck) {
    startNode();
    const QString owner = QStringLiteral("f00dfeed42");
    const struct {
        const char* name;
        QList<NodePeer> peers;
        std::optional<ScriptedNodeAnswer> answer;
        bool direct;
    } cases[] = {
        {"no peers", {}, std::nullopt, false},
        {"another peer only", {NodePeer{"0123456789", false, true, true}}, std::nullopt, false},
        {"tunnelled", {NodePeer{owner, true, true, true}}, std::nullopt, false},
        {"no path", {NodePeer{owner, false, false, false}}, std::nullopt, false},
        {"no preferred path", {NodePeer{owner, false, true, false}}, std::nullopt, false},
        {"a preferred path",
         {NodePeer{"0123456789", true, true, true}, NodePeer{owner, false, true, true}},
         std::nullopt,
         true},
        {"refused", {NodePeer{owner, false, true, true}}, ScriptedNodeAnswer{500, "busy"}, false},
        {"no list",
         {NodePeer{owner, false, true, true}},
         ScriptedNodeAnswer{200, R"({"address":"x"})"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake->api().setPeers(c.peers);
        if (c.answer)
            fake->api().answerNext("/peer", *c.answer);
        EXPECT_EQ(runTask(node->checkDirectConnection(owner)), c.direct);
    }
    EXPECT_TRUE(runTask(node->isNodeAnswering()));

    DiagCapture diags;
    fake->api().close();
    EXPECT_FALSE(runTask(node->checkDirectConnection(owner)));
    EXPECT_TRUE(diags.contains(texts::kDirectCheckFailed));
    EXPECT_FALSE(runTask(node->isNodeAnswering()));
}

TEST_F(NodeLocalApiTest, LeavingEveryNetworkListsWaitsListsAgainAndLeavesEach) {
    startNode();
    fake->api().addNetwork({"8056c2e21c000001", 0, {}, 0});
    fake->api().addNetwork({"a/b", -1, {}, 0});
    QSignalSpy messages(&progress, &JoinProgress::currentOperationMessageChanged);
    QSignalSpy progressValues(&progress, &JoinProgress::currentLoadingProgressChanged);
    DiagCapture diags;

    runTask(node->leaveAllNetworks());

    QStringList requests;
    for (const auto& r : fake->api().requests())
        requests << QString::fromLatin1(r.method) + u' ' + r.path;
    EXPECT_EQ(requests.mid(requests.size() - 4),
              (QStringList{"GET /network", "GET /network", "DELETE /network/8056c2e21c000001",
                           "DELETE /network/a%2Fb"}));
    EXPECT_TRUE(fake->api().networks().empty());
    EXPECT_EQ(ctx.clock().sleeps(), std::vector<std::chrono::milliseconds>{timings.secondListing});
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0][0].toString(), texts::kLeavingNetwork + "8056c2e21c000001...");
    EXPECT_EQ(messages[1][0].toString(), texts::kLeavingNetwork + "a/b...");
    EXPECT_EQ(progressValues[0][0].toDouble(), 0.28);
    EXPECT_TRUE(diags.contains(texts::kLeavingNetwork + "8056c2e21c000001"));
}

TEST_F(NodeLocalApiTest, NoNetworksMeansOneListingAndNoWait) {
    startNode();
    runTask(node->leaveAllNetworks());
    EXPECT_TRUE(ctx.clock().sleeps().empty());
    EXPECT_EQ(fake->api().requests().back().path, "/network");
}

TEST_F(NodeLocalApiTest, TheTokenTheTrafficAndTheBackendsCredentialsStayOutOfSight) {
    // A proxy the system might configure: the local API must not go through it.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", 1));
    DiagCapture diags;

    startNode();
    runTask(node->joinZeroTierNetwork("8056c2e21c000001"));
    EXPECT_EQ(runTask(node->getNetworks()).size(), 1u);
    runTask(node->getZeroTierId());
    runTask(node->checkDirectConnection("f00dfeed42"));
    runTask(node->leaveAllNetworks());
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));

    EXPECT_FALSE(diags.lines().isEmpty());
    for (const QString& line : diags.lines())
        EXPECT_FALSE(line.contains(QString::fromLatin1(FakeNodeApi::kToken))) << line.toStdString();
    ASSERT_GE(fake->api().requests().size(), 5u);
    for (const auto& request : fake->api().requests()) {
        EXPECT_TRUE(request.authorised) << request.path.toStdString();
        for (const auto& header : request.headers) {
            EXPECT_NE(header.first.toLower(), "authorization");
            EXPECT_NE(header.first.toLower(), "cookie");
        }
    }
}

TEST_F(NodeLocalApiTest, ALeaveForgetsTheNodeAndTheNextRequestsUseAFreshClient) {
    startNode();
    const QPointer<FakeKeptProcess> process = fake->process();
    bool ended = false;
    QObject::connect(process, &KeptProcess::finished, [&] { ended = true; });
    node->reset();
    EXPECT_FALSE(node->primaryPort());
    EXPECT_FALSE(node->hasToken());
    EXPECT_FALSE(node->nodeProcessId());
    // Let go, not ended: the next start stops it by its image name.
    EXPECT_FALSE(process);
    EXPECT_FALSE(ended);
    EXPECT_EQ(failureOf(node->getNetworks()), texts::kPortMissing);
}

} // namespace
} // namespace orvo::test
