// The friend area of the development backend, driven through the client's own API clients.
#include "api/friend/friend_ask_api.h"
#include "api/friend/friend_relation_api.h"
#include "api/user/user_api.h"
#include "api/user/user_blacklist_api.h"
#include "services/api_exception.h"
#include "signed_in_backend.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace orvo::dev {
namespace {

class FriendRoutesTest : public SignedInBackendTest {
protected:
    QList<FriendInfo> allFriends() {
        PaginationParams paging;
        paging.pageSize = 100;
        return test::runTask(FriendRelationApi(*api).getFriendList(paging)).list;
    }
    void pushDemo() {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/dev/push-demo").arg(backend.httpPort())));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = network.post(request, R"({"kind":"ask_unread"})");
        ASSERT_TRUE(test::waitUntil([&] { return reply->isFinished(); }));
        reply->deleteLater();
    }

    QNetworkAccessManager network;
};

} // namespace

TEST_F(FriendRoutesTest, TheDemoUsersCommunity) {
    const QList<FriendInfo> friends = allFriends();
    EXPECT_EQ(friends.size(), 65) << "64 seeded friends and the conversation bot";
    PaginationParams first;
    first.pageSize = 50;
    const auto page = test::runTask(FriendRelationApi(*api).getFriendList(first));
    EXPECT_EQ(page.list.size(), 50);
    EXPECT_TRUE(page.isNested);
    const auto online = test::runTask(FriendRelationApi(*api).getOnlineFriendList(first)).list;
    EXPECT_GT(online.size(), 15);
    EXPECT_LT(online.size(), 30);
    EXPECT_TRUE(std::any_of(friends.begin(), friends.end(), [](const FriendInfo& f) { return !f.headPortrait; }));

    const auto found = test::runTask(UserApi(*api).searchUser(QStringLiteral("C++ 玩家")));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_GE(test::runTask(UserApi(*api).searchUser(QStringLiteral("星辰"))).size(), 5u);

    FriendAskApi asks(*api);
    QSet<QString> states;
    for (const FriendAsk& ask : test::runTask(asks.getBeAskList()))
        states << ask.state;
    EXPECT_EQ(states, (QSet<QString>{"wait", "ok", "refuse"}));
    EXPECT_FALSE(test::runTask(asks.getMyAskList()).isEmpty());
    EXPECT_EQ(test::runTask(UserBlacklistApi(*api).getBlacklist({})).list.size(), 3);
}

TEST_F(FriendRoutesTest, AcceptingMakesBothFriendsAndTheDemoPushSendsARealRequest) {
    FriendAskApi asks(*api);
    const int unanswered = test::runTask(asks.getUnreadCount());
    pushDemo();
    EXPECT_EQ(test::runTask(asks.getUnreadCount()), unanswered + 1);
    const QList<FriendAsk> received = test::runTask(asks.getBeAskList());
    const FriendAsk newest = received.front();
    ASSERT_EQ(newest.state, "wait");

    EXPECT_TRUE(test::runTask(asks.acceptOrRefuse(newest.id, QStringLiteral("ok"))));
    EXPECT_EQ(test::runTask(asks.getUnreadCount()), unanswered);
    const QList<FriendInfo> friends = allFriends();
    ASSERT_FALSE(friends.isEmpty());
    EXPECT_EQ(friends.front().userId, newest.userId);
    EXPECT_EQ(friends.front().sessionId,
              QStringLiteral("session-%1-%2").arg(DevBackend::demoUserId(), newest.userId));
    // Answered once only; a friend is deleted on both sides.
    EXPECT_THROW(test::runTask(asks.acceptOrRefuse(newest.id, QStringLiteral("refuse"))), orvo::ApiException);
    test::runTask(FriendRelationApi(*api).deleteFriend(newest.userId));
    EXPECT_EQ(allFriends().size(), friends.size() - 1);
}

} // namespace orvo::dev
