#include "api/friend/friend_ask_api.h"
#include "api/friend/friend_relation_api.h"
#include "api/user/user_api.h"
#include "api/user/user_blacklist_api.h"
#include "friend/friend_fixture.h"

#include <gtest/gtest.h>

using namespace orvo;
using test::FakeAnswer;

namespace {

class FriendApiTest : public test::FriendFixture {
protected:
    PaginationParams paging(qint64 page) {
        PaginationParams p;
        p.currentPage = page;
        p.pageSize = 50;
        return p;
    }
};

} // namespace

TEST_F(FriendApiTest, FriendListSendsTheKeywordOnlyWhenThereIsOne) {
    backend.setAnswer("/friendRelation/friendPage", FakeAnswer::ok(test::page(test::friendList(1, 2), true)));
    FriendRelationApi relations(*api);
    const PaginationResult<FriendInfo> first = test::runTask(relations.getFriendList(paging(2)));
    EXPECT_EQ(first.list.size(), 2);
    EXPECT_TRUE(first.isNested);
    test::runTask(relations.getFriendList(paging(1), QString()));
    test::runTask(relations.getFriendList(paging(1), QStringLiteral("C++ 玩家")));
    const auto sent = backend.requestsTo("/friendRelation/friendPage");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].rawQuery, "currentPage=2&pageSize=50");
    EXPECT_EQ(sent[1].rawQuery, "currentPage=1&pageSize=50");
    EXPECT_EQ(sent[2].queryValue("keyword"), "C++ 玩家");
    EXPECT_TRUE(sent[2].rawQuery.contains("keyword=C%2B%2B%20"));

    // An answer without a body is an empty last page.
    backend.setAnswer("/friendRelation/friendOnlinePage", FakeAnswer::okWithoutBody());
    const PaginationResult<FriendInfo> none = test::runTask(relations.getOnlineFriendList(paging(1)));
    EXPECT_TRUE(none.list.isEmpty());
    EXPECT_FALSE(none.isNested);
}

TEST_F(FriendApiTest, SearchTextArrivesAsTyped) {
    backend.setAnswer("/user/searchUser", FakeAnswer::ok(Json::object()));
    UserApi users(*api);
    EXPECT_TRUE(test::runTask(users.searchUser(QStringLiteral("C++ 玩家"))).empty());
    EXPECT_EQ(backend.last().queryValue("searchText"), "C++ 玩家");
    EXPECT_EQ(backend.last().rawQuery, "searchText=C%2B%2B%20%E7%8E%A9%E5%AE%B6");
}

TEST_F(FriendApiTest, IdsGoIntoThePathAsOneSegment) {
    // The fake logs paths decoded: "/" and "?" staying in the path (no query) shows the id went
    // out percent-encoded as one segment.
    const QString paths[] = {"/friendRelation/deleteFriend/a/../b?", "/userBlacklist/removeFromBlacklist/entry 1",
                             "/userBlacklist/addToBlacklist/u#1"};
    for (const QString& path : paths)
        backend.setAnswer(path, FakeAnswer::okWithoutBody());
    test::runTask(FriendRelationApi(*api).deleteFriend(QStringLiteral("a/../b?")));
    UserBlacklistApi blacklist(*api);
    test::runTask(blacklist.removeFromBlacklist(QStringLiteral("entry 1")));
    test::runTask(blacklist.addToBlacklist(QStringLiteral("u#1")));
    ASSERT_EQ(backend.requests().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const test::FakeRequest& request = backend.requests()[i];
        EXPECT_EQ(request.apiPath, paths[i]);
        EXPECT_TRUE(request.rawQuery.isEmpty());
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.json(), Json::object());
    }
}

TEST_F(FriendApiTest, AnswersWithoutTheExpectedShape) {
    FriendAskApi asks(*api);
    const struct {
        FakeAnswer answer;
        bool accepted;
    } acceptCases[] = {
        {FakeAnswer::okWithoutBody(), true}, {FakeAnswer::ok(false), false}, {FakeAnswer::ok(Json::object()), true}};
    for (const auto& c : acceptCases) {
        backend.enqueue("/friendAsk/acceptOrRefuse", c.answer);
        EXPECT_EQ(test::runTask(asks.acceptOrRefuse(QStringLiteral("a1"), QStringLiteral("ok"))), c.accepted);
    }
    EXPECT_EQ(backend.last().json(), (Json{{"id", "a1"}, {"state", "ok"}}));

    const struct {
        Json body;
        int count;
    } countCases[] = {{Json{{"unreadCount", 4}}, 4},
                      {Json{{"unreadCount", nullptr}}, 0},
                      {Json::object(), 0},
                      {Json::array({1}), 0},
                      {Json(true), 0}};
    for (const auto& c : countCases) {
        SCOPED_TRACE(c.body.dump());
        backend.enqueue("/friendAsk/unreadCount", FakeAnswer::ok(c.body));
        EXPECT_EQ(test::runTask(asks.getUnreadCount()), c.count);
    }

    // A list answer that is no list is an empty list; a list element without its keys fails.
    backend.enqueue("/friendAsk/beAskList", FakeAnswer::ok(Json{{"list", Json::array()}}));
    EXPECT_TRUE(test::runTask(asks.getBeAskList()).isEmpty());
    backend.enqueue("/friendAsk/myAskList", FakeAnswer::ok(Json::array({test::askJson("a1", "wait")})));
    EXPECT_EQ(test::runTask(asks.getMyAskList()).front().state, "wait");
    backend.enqueue("/friendAsk/myAskList", FakeAnswer::ok(Json::array({Json{{"id", "a1"}}})));
    EXPECT_THROW(test::runTask(asks.getMyAskList()), JsonError);

    backend.enqueue("/friendAsk/friendRequest", FakeAnswer::okWithoutBody());
    test::runTask(asks.sendFriendRequest(QStringLiteral("u2"), QStringLiteral("你好")));
    EXPECT_EQ(backend.last().json(), (Json{{"userIdTo", "u2"}, {"content", "你好"}}));

    // The blacklist's page must be an object.
    backend.enqueue("/userBlacklist/getBlacklist", FakeAnswer::okWithoutBody());
    PaginationParams p;
    EXPECT_THROW(test::runTask(UserBlacklistApi(*api).getBlacklist(p)), JsonError);
}
