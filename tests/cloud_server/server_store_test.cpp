// The hosted-server store over the daemon service, and the list fetch that fills it.
#include "cloud_server/server_store_fixture.h"
#include "pages/cloud_server/server_list/server_list.h"

#include <QSignalSpy>

using namespace orvo;
using namespace orvo::test;

namespace {

class ServerStoreTest : public ServerStoreFixture {
protected:
    QStringList ids() const {
        QStringList list;
        for (const auto& server : store->servers())
            list << server->id;
        return list;
    }
};

} // namespace

TEST_F(ServerStoreTest, AFetchFillsTheStoreAndAFailureAfterItKeepsTheRecords) {
    answerList(serverList({"s1", "s2"}));
    QSignalSpy changed(store, &CloudServerProvider::changed);
    runTask(ServerList::refreshServerList());
    EXPECT_EQ(ids(), (QStringList{"s1", "s2"}));
    EXPECT_FALSE(store->isLoading());
    EXPECT_TRUE(store->errorText().isEmpty());
    EXPECT_GE(changed.size(), 3); // loading, the list, loading off
    EXPECT_EQ(store->getServerById("s2")->name, "服务器 s2");
    EXPECT_EQ(store->getServerById("nope"), nullptr);

    backend.setAnswer(kList, FakeAnswer::envelope(500, QStringLiteral("服务器繁忙")));
    runTask(ServerList::refreshServerList());
    EXPECT_EQ(ids(), (QStringList{"s1", "s2"}));
    EXPECT_EQ(store->errorText(), "服务器繁忙");
    EXPECT_FALSE(store->isLoading());
}

TEST_F(ServerStoreTest, ResetTwiceNotifiesTwiceAndCancellingNotifiesWithNothingToCancel) {
    answerList(serverList({"s1"}));
    runTask(ServerList::refreshServerList());
    ASSERT_EQ(ids().size(), 1);
    QSignalSpy changed(store, &CloudServerProvider::changed);
    store->resetServers();
    store->resetServers();
    EXPECT_EQ(changed.size(), 2);
    EXPECT_TRUE(store->servers().isEmpty());
    EXPECT_EQ(store->getServerById("s1"), nullptr);
    store->cancelFileUpload("a.zip");
    store->cancelAllFileUploads();
    EXPECT_EQ(changed.size(), 4);
}

TEST_F(ServerStoreTest, ALiveChangeNotifiesThatServerAndTheWhole) {
    setServers(serverList({"s1", "s2"}));
    QSignalSpy one(store, &CloudServerProvider::serverChanged);
    QSignalSpy all(store, &CloudServerProvider::changed);
    store->serverUpdated("s2");
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.at(0).at(0).toString(), "s2");
    EXPECT_EQ(all.size(), 1);
}

// Two fetches in flight, or one interrupted: only the newest applies its answer and clears
// loading; a reset or a session change in between leaves the store as they left it.
TEST_F(ServerStoreTest, OverlappingFetchesApplyOnlyTheNewestAnswer) {
    enum class Between { SecondFetch, Reset, SignOut };
    struct Case {
        const char* name;
        Between between;
        QStringList ids; // afterwards
        bool loading;    // a sign-out alone (no store reset) leaves the fetch's loading as it was
    };
    const Case cases[] = {
        {"the older answer arrives last", Between::SecondFetch, {"new"}, false},
        {"a reset in between", Between::Reset, {}, false},
        {"a sign-out in between", Between::SignOut, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->resetServers();
        if (!UserService::instance().isLoggedIn())
            runTask(UserService::instance().saveUserInfo(Json{{"user", {{"id", "7"}}}, {"token", "t-1"}}));
        backend.clearScripts();
        backend.clearLog();
        backend.enqueue(kList, FakeAnswer::ok(serverList({"old"})).heldBack());
        QCoro::Task<> first = ServerList::refreshServerList();
        ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
        EXPECT_TRUE(store->isLoading());

        std::optional<QCoro::Task<>> second;
        if (c.between == Between::SecondFetch) {
            answerList(serverList({"new"}));
            second.emplace(ServerList::refreshServerList());
            ASSERT_TRUE(waitUntil([&] { return ids() == QStringList{"new"}; }));
            EXPECT_FALSE(store->isLoading());
        } else if (c.between == Between::Reset) {
            store->resetServers();
        } else {
            runTask(UserService::instance().logout());
        }
        backend.releaseHeld();
        ASSERT_TRUE(waitUntil([&] { return allAnswersHandled(ctx.context()); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(ids(), c.ids);
        EXPECT_EQ(store->isLoading(), c.loading);
        EXPECT_TRUE(store->errorText().isEmpty());
        // A list that was dropped opens no daemon connection.
        for (const FakeRequest& r : backend.requests())
            EXPECT_FALSE(r.apiPath.contains("getWebsocket/old")) << r.apiPath.toStdString();
    }
}

TEST_F(ServerStoreTest, AnOlderAnswerFirstLeavesLoadingOnUntilTheNewestArrives) {
    backend.enqueue(kList, FakeAnswer::ok(serverList({"old"})).heldBack());
    backend.enqueue(kList, FakeAnswer::ok(serverList({"new"})).heldBack());
    QCoro::Task<> first = ServerList::refreshServerList();
    QCoro::Task<> second = ServerList::refreshServerList();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 2; }));
    std::vector<std::pair<bool, QStringList>> seen; // loading and ids at each notice
    QObject::connect(store, &CloudServerProvider::changed, store,
                     [&] { seen.emplace_back(store->isLoading(), ids()); });
    backend.releaseHeld(); // in the order they were asked: the older answer first
    ASSERT_TRUE(waitUntil([&] { return !store->isLoading(); }));
    EXPECT_EQ(ids(), QStringList{"new"});
    for (const auto& [loading, shown] : seen)
        EXPECT_TRUE(loading || shown == QStringList{"new"}) << "loading cleared with an older list";
    for (const auto& [loading, shown] : seen)
        EXPECT_NE(shown, QStringList{"old"});
}
