// Request shapes and answer reading of the conversation and message clients.
#include "api/friend/friend_record_api.h"
#include "api/friend/friend_session_api.h"
#include "conversation_fixture.h"
#include "services/api_exception.h"

#include <functional>

using namespace orvo;
using test::FakeAnswer;
using test::runTask;

namespace {

template <class T> QCoro::Task<> ignore(QCoro::Task<T> task) {
    co_await std::move(task);
}

class ConversationApiTest : public test::ConversationTest {
protected:
    FriendSessionApi sessions() { return FriendSessionApi(*api, *cache); }
    FriendRecordApi records() { return FriendRecordApi(*api); }
};

struct ShapeCase {
    const char* name;
    std::function<QCoro::Task<>(FriendSessionApi, FriendRecordApi)> call;
    const char* method;
    const char* rawPath;
    const char* rawQuery; // GET only
    const char* body;     // POST only
};

TEST_F(ConversationApiTest, RequestShapes) {
    const std::vector<ShapeCase> cases = {
        {"list", [](FriendSessionApi s, FriendRecordApi) { return ignore(s.getSessionList()); }, "GET",
         "/api/friendSession/getSessionList", "", nullptr},
        {"one, the id as one segment",
         [](FriendSessionApi s, FriendRecordApi) { return ignore(s.getSessionItem("a/b ?")); }, "GET",
         "/api/friendSession/getSessionItem/a%2Fb%20%3F", "", nullptr},
        {"close", [](FriendSessionApi s, FriendRecordApi) { return s.closeSession("s/1"); }, "POST",
         "/api/friendSession/closeSession/s%2F1", nullptr, "{}"},
        {"exit", [](FriendSessionApi s, FriendRecordApi) { return s.exitGroup("g1"); }, "POST",
         "/api/friendSession/exitGroup/g1", nullptr, "{}"},
        {"mark read", [](FriendSessionApi s, FriendRecordApi) { return s.markRead("s1"); }, "POST",
         "/api/friendSession/markRead/s1", nullptr, "{}"},
        {"create",
         [](FriendSessionApi s, FriendRecordApi) {
             return ignore(s.createGroupSession({"u1", "u2"}));
         },
         "POST", "/api/friendSession/createGroup", nullptr, R"({"userIds":["u1","u2"]})"},
        {"rename", [](FriendSessionApi s, FriendRecordApi) { return s.reviseGroupTitle("g1", "周末"); },
         "POST", "/api/friendSession/reviseTitle", nullptr, R"({"sessionId":"g1","title":"周末"})"},
        {"members, the session first",
         [](FriendSessionApi s, FriendRecordApi) {
             return ignore(s.getGroupUsers({3, 20}, "g1"));
         },
         "GET", "/api/friendSession/getGroupUsers", "sessionId=g1&currentPage=3&pageSize=20", nullptr},
        {"add members", [](FriendSessionApi s, FriendRecordApi) { return s.addGroupMembers("g1", {"u3"}); },
         "POST", "/api/friendSession/addUserGroup", nullptr, R"({"sessionId":"g1","userIds":["u3"]})"},
        {"history", [](FriendSessionApi, FriendRecordApi r) { return ignore(r.getFriendRecords(2, "s1")); },
         "GET", "/api/friendRecord/getFriendRecord", "sessionId=s1&currentPage=2&pageSize=50", nullptr},
        {"send", [](FriendSessionApi, FriendRecordApi r) { return r.sendMessage("[]", "s1", "game_invite"); },
         "POST", "/api/friendRecord/doSend", nullptr,
         R"({"sessionId":"s1","content":"[]","type":"game_invite"})"},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearLog();
        backend.clearScripts();
        try {
            runTask(c.call(sessions(), records()));
        } catch (const std::exception&) {
            // Only the request matters here; the fake answers 404 without a script.
        }
        ASSERT_EQ(backend.requests().size(), 1u);
        const test::FakeRequest& r = backend.last();
        EXPECT_EQ(r.method, QByteArray(c.method));
        EXPECT_EQ(r.rawPath, QString::fromUtf8(c.rawPath));
        if (c.rawQuery) {
            EXPECT_EQ(r.rawQuery, QString::fromUtf8(c.rawQuery));
        }
        if (c.body) {
            EXPECT_EQ(r.json(), parseJson(QByteArray(c.body)));
        }
    }
}

TEST_F(ConversationApiTest, SessionListAnswersAndTheCache) {
    runTask(cache->saveSessions({session("old")}));
    struct Case {
        const char* name;
        FakeAnswer answer;
        QStringList returned;
        QStringList cached;
    };
    const std::vector<Case> cases = {
        {"no body", FakeAnswer::okWithoutBody(), {}, {"old"}},
        {"an object", FakeAnswer::ok(Json{{"id", "x"}}), {}, {"old"}},
        {"an empty list", FakeAnswer::ok(Json::array()), {}, {"old"}},
        {"a list",
         FakeAnswer::ok(
             Json::array({Json{{"id", "n1"}, {"type", "friend"}, {"title", "甲"}, {"unreadCount", 3}},
                          Json{{"id", "n2"}, {"type", "group"}, {"title", "乙"}}})),
         {"n1", "n2"},
         {"n1", "n2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.setAnswer("/friendSession/getSessionList", c.answer);
        QStringList ids;
        for (const FriendSession& s : runTask(sessions().getSessionList()))
            ids << s.id;
        EXPECT_EQ(ids, c.returned);
        EXPECT_EQ(cachedIds(), c.cached);
    }
}

TEST_F(ConversationApiTest, SessionItemUpdatesOnlyACachedRow) {
    runTask(cache->saveSessions({session("a", "旧名")}));
    backend.setAnswer("/friendSession/getSessionItem/a",
                      FakeAnswer::ok(Json{{"id", "a"}, {"type", "group"}, {"title", "新名"}}));
    backend.setAnswer("/friendSession/getSessionItem/b",
                      FakeAnswer::ok(Json{{"id", "b"}, {"type", "friend"}, {"title", "乙"}}));
    backend.setAnswer("/friendSession/getSessionItem/c", FakeAnswer::okWithoutBody());

    EXPECT_EQ(runTask(sessions().getSessionItem("a"))->title, "新名");
    EXPECT_EQ(runTask(sessions().getSessionItem("b"))->title, "乙");
    EXPECT_FALSE(runTask(sessions().getSessionItem("c")));
    const QList<FriendSession> cached = runTask(cache->getAllSessions());
    ASSERT_EQ(cached.size(), 1);
    EXPECT_EQ(cached[0].title, "新名");
}

TEST_F(ConversationApiTest, CloseDeletesTheRowEvenWhenThePostFails) {
    runTask(cache->saveSessions({session("a"), session("b")}));
    backend.setAnswer("/friendSession/closeSession/a", FakeAnswer::envelope(500, "服务器繁忙"));
    EXPECT_THROW(runTask(sessions().closeSession("a")), ApiException);
    EXPECT_EQ(cachedIds(), QStringList({"b"}));
}

TEST_F(ConversationApiTest, MembersAndCreatedConversation) {
    backend.setAnswer(
        "/friendSession/getGroupUsers",
        FakeAnswer::ok(Json{
            {"list", Json::array({Json{
                         {"userId", "u1"}, {"nickname", "甲"}, {"nicknameCode", "1234"}, {"online", true}}})},
            {"isNested", true}}));
    const PaginationResult<GroupUser> page = runTask(sessions().getGroupUsers({1, 20}, "g1"));
    ASSERT_EQ(page.list.size(), 1);
    EXPECT_TRUE(page.isNested);
    EXPECT_TRUE(page.list[0].online);
    EXPECT_FALSE(page.list[0].headPortrait);

    backend.setAnswer("/friendSession/getGroupUsers", FakeAnswer::okWithoutBody());
    EXPECT_TRUE(runTask(sessions().getGroupUsers({1, 20}, "g1")).list.isEmpty());
    backend.setAnswer(
        "/friendSession/getGroupUsers",
        FakeAnswer::ok(Json{{"list", Json::array({Json{{"userId", "u1"}, {"nickname", "甲"}}})}}));
    EXPECT_THROW(runTask(sessions().getGroupUsers({1, 20}, "g1")), JsonError) << "no nicknameCode";

    backend.setAnswer("/friendSession/createGroup", FakeAnswer::okWithoutBody());
    EXPECT_FALSE(runTask(sessions().createGroupSession({"u1"})));
    backend.setAnswer("/friendSession/createGroup",
                      FakeAnswer::ok(Json{{"id", "g9"}, {"type", "group"}, {"title", "新群"}}));
    EXPECT_EQ(runTask(sessions().createGroupSession({"u1", "u2"}))->id, "g9");
    EXPECT_TRUE(cachedIds().isEmpty()) << "a created conversation is not cached";
}

TEST(FriendRecordReader, DefaultsAndFailures) {
    const FriendRecord r = FriendRecord::fromJson(parseJson(QByteArray(R"({"user":{}})")));
    EXPECT_EQ(r.type, "text");
    EXPECT_EQ(r.id, "");
    EXPECT_LT(qAbs(r.createTime.secsTo(QDateTime::currentDateTime())), 60) << "no time is now";
    EXPECT_FALSE(r.user.headPortrait);

    // A time that does not read is taken as a missing one: its page stays readable.
    for (const char* time : {"soon", "0122-04-15T08:-0:00"}) {
        SCOPED_TRACE(time);
        const FriendRecord unreadable =
            FriendRecord::fromJson(Json{{"user", Json::object()}, {"createTime", time}});
        EXPECT_LT(qAbs(unreadable.createTime.secsTo(QDateTime::currentDateTime())), 60);
    }

    for (const char* bad : {R"({"id":"1"})", R"({"user":{},"id":7})", R"({"user":"u1"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_ANY_THROW(FriendRecord::fromJson(parseJson(QByteArray(bad))));
    }
}

TEST(FriendRecordReader, BecomesOneSentChatMessage) {
    const FriendRecord r = FriendRecord::fromJson(parseJson(QByteArray(
        R"({"id":"m1","sessionId":"s1","content":"{\"code\":\"x\"}","type":"game_invite","createTime":"2026-12-20T08:30:00Z","user":{"id":"u1","nickname":"阿杰","headPortrait":"/a.png"}})")));
    const ChatMessage m = r.toChatMessage();
    EXPECT_EQ(m.id(), "m1");
    EXPECT_EQ(m.senderId(), "u1");
    EXPECT_EQ(m.userId(), "u1");
    EXPECT_EQ(m.nickname(), "阿杰");
    EXPECT_EQ(m.headPortrait(), QString("/a.png"));
    EXPECT_EQ(m.type(), "game_invite");
    ASSERT_EQ(m.messages().size(), 1);
    EXPECT_EQ(m.messages()[0], (ChatMessageContent{"game_invite", r.content, r.createTime, true}));
    EXPECT_FALSE(m.loading());
    EXPECT_EQ(m.errorMsg(), "");
    EXPECT_EQ(FriendRecord::fromJson(r.toJson()), r);
}

TEST_F(ConversationApiTest, HistoryPageAnswers) {
    backend.setAnswer("/friendRecord/getFriendRecord", FakeAnswer::okWithoutBody());
    const auto empty = runTask(records().getFriendRecords(1, "s1"));
    EXPECT_TRUE(empty.list.isEmpty());
    EXPECT_FALSE(empty.isNested);

    backend.setAnswer("/friendRecord/getFriendRecord", FakeAnswer::ok(Json::array()));
    EXPECT_THROW(runTask(records().getFriendRecords(1, "s1")), JsonError);
}

} // namespace
