// The conversation record's readers and its rows in the local cache.
#include "conversation_fixture.h"

using namespace orvo;
using test::runTask;

namespace {

struct ReadCase {
    const char* name;
    const char* json;
    std::function<void(const FriendSession&)> check;
};

TEST(FriendSessionReader, ReadsEveryFieldByItsRule) {
    const std::vector<ReadCase> cases = {
        {"empty object: blanks, nulls and zero", "{}",
         [](const FriendSession& s) {
             EXPECT_EQ(s.id, "");
             EXPECT_EQ(s.type, "");
             EXPECT_EQ(s.title, "");
             EXPECT_FALSE(s.lastMessage);
             EXPECT_FALSE(s.lastTime);
             EXPECT_FALSE(s.userNum);
             EXPECT_FALSE(s.online);
             EXPECT_EQ(s.unreadCount, 0);
         }},
        {"a number of members becomes text", R"({"userNum":3})",
         [](const FriendSession& s) { EXPECT_EQ(s.userNum, QString("3")); }},
        {"unread as text", R"({"unreadCount":"7"})",
         [](const FriendSession& s) { EXPECT_EQ(s.unreadCount, 7); }},
        {"unread as other text", R"({"unreadCount":"seven"})",
         [](const FriendSession& s) { EXPECT_EQ(s.unreadCount, 0); }},
        {"unread of another kind", R"({"unreadCount":[1]})",
         [](const FriendSession& s) { EXPECT_EQ(s.unreadCount, 0); }},
        {"a time that does not parse is none", R"({"lastTime":"yesterday"})",
         [](const FriendSession& s) { EXPECT_FALSE(s.lastTime); }},
        {"a time", R"({"lastTime":"2026-12-20T08:30:00Z","online":true})",
         [](const FriendSession& s) {
             ASSERT_TRUE(s.lastTime);
             EXPECT_EQ(s.lastTime->toUTC(), QDateTime(QDate(2026, 12, 20), QTime(8, 30), Qt::UTC));
             EXPECT_TRUE(s.online);
         }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(FriendSession::fromJson(parseJson(QByteArray(c.json))));
    }
}

TEST(FriendSessionReader, WrongKindUnderATextKeyFails) {
    for (const char* json : {R"({"id":5})", R"({"title":false})", R"({"picture":1})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(FriendSession::fromJson(parseJson(QByteArray(json))), JsonError);
    }
}

TEST(FriendSessionReader, WritesTheTenKeysAndReadsThemBack) {
    const Json j = parseJson(QByteArray(
        R"({"id":"s1","type":"group","lastMessage":"好","lastTime":"2026-12-20T08:30:00.000+00:00","userId":null,"title":"周末开黑","picture":"/p.png","userNum":"12","online":false,"unreadCount":2})"));
    const FriendSession s = FriendSession::fromJson(j);
    const Json written = s.toJson();
    QStringList keys;
    for (const auto& item : written.items())
        keys << QString::fromStdString(item.key());
    EXPECT_EQ(keys.join(','), "id,type,lastMessage,lastTime,userId,title,picture,userNum,online,unreadCount");
    EXPECT_EQ(FriendSession::fromJson(written), s);
}

class ConversationCacheTest : public test::ConversationTest {};

TEST_F(ConversationCacheTest, RowsComeBackInSaveOrderWithoutCounts) {
    FriendSession a = session("a", "阿杰");
    a.unreadCount = 5;
    a.online = true;
    a.lastTime = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
    a.userNum = "2";
    FriendSession b = session("b", "周末开黑", "group");
    runTask(cache->saveSessions({b, a}));

    const QList<FriendSession> read = runTask(cache->getAllSessions());
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].id, "b");
    FriendSession expected = a;
    expected.unreadCount = 0;
    EXPECT_EQ(read[1], expected);
}

TEST_F(ConversationCacheTest, StoredValuesReadLeniently) {
    test::DatabaseFileProbe probe(ctx.dataDir(), userId);
    ASSERT_TRUE(probe.exec("INSERT INTO friend_session (id, type, lastTime, title, online) VALUES "
                           "('x', 'friend', 'not a time', '小明', 2)"));
    const QList<FriendSession> read = runTask(cache->getAllSessions());
    ASSERT_EQ(read.size(), 1);
    EXPECT_FALSE(read[0].lastTime);
    EXPECT_FALSE(read[0].online) << "only the integer 1 is true";
}

TEST_F(ConversationCacheTest, ARowMissingARequiredTextGivesAnEmptyList) {
    test::DatabaseFileProbe probe(ctx.dataDir(), userId);
    ASSERT_TRUE(probe.exec("DROP TABLE friend_session"));
    ASSERT_TRUE(
        probe.exec("CREATE TABLE friend_session (id TEXT PRIMARY KEY, type TEXT, lastMessage TEXT, "
                   "lastTime TEXT, userId TEXT, title TEXT, picture TEXT, userNum TEXT, online INTEGER)"));
    ASSERT_TRUE(
        probe.exec("INSERT INTO friend_session (id, type, title, online) VALUES ('a', 'friend', '甲', 0), "
                   "('b', 'friend', NULL, 0)"));
    EXPECT_TRUE(runTask(cache->getAllSessions()).isEmpty());
    EXPECT_TRUE(diag.contains("获取会话列表失败: "));
    EXPECT_TRUE(diag.contains("堆栈跟踪: "));
}

TEST_F(ConversationCacheTest, AFailedSaveKeepsTheOldRows) {
    runTask(cache->saveSessions({session("a"), session("b")}));
    test::DatabaseFileProbe probe(ctx.dataDir(), userId);
    ASSERT_TRUE(probe.exec("CREATE TRIGGER refuse BEFORE INSERT ON friend_session WHEN NEW.id = 'bad' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    runTask(cache->saveSessions({session("c"), session("bad")}));
    EXPECT_EQ(cachedIds(), QStringList({"a", "b"}));
    EXPECT_TRUE(diag.contains("保存会话列表失败: "));

    runTask(cache->saveSessions({session("c")}));
    EXPECT_EQ(cachedIds(), QStringList({"c"}));
}

TEST_F(ConversationCacheTest, EmptyListsAndRepeatedIds) {
    runTask(cache->saveSessions({session("a")}));
    runTask(cache->saveSessions({}));
    EXPECT_EQ(cachedIds(), QStringList({"a"})) << "an empty list keeps the cache";

    runTask(cache->saveSessions({session("d", "第一"), session("d", "第二")}));
    const QList<FriendSession> read = runTask(cache->getAllSessions());
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].title, "第二");
}

TEST_F(ConversationCacheTest, UpdateNeverAddsAndDeleteRemovesOne) {
    runTask(cache->saveSessions({session("a"), session("b")}));
    FriendSession renamed = session("a", "新名字");
    renamed.lastMessage = "晚上见";
    runTask(cache->updateSession(renamed));
    runTask(cache->updateSession(session("z")));
    runTask(cache->deleteSession("b"));

    const QList<FriendSession> read = runTask(cache->getAllSessions());
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0], renamed);
}

TEST_F(ConversationCacheTest, SignedOutOperationsOnlyPrint) {
    runTask(desktop->close());
    auto source = SessionSource();
    source.isLoggedIn = [] { return false; };
    source.token = [] { return std::optional<QString>(); };
    source.userId = [] { return std::optional<QString>(); };
    desktop->setSessionSource(source);

    EXPECT_TRUE(runTask(cache->getAllSessions()).isEmpty());
    runTask(cache->saveSessions({session("a")}));
    runTask(cache->updateSession(session("a")));
    runTask(cache->deleteSession("a"));
    for (const char* line : {"获取会话列表失败: ", "保存会话列表失败: ", "更新会话失败: ", "删除会话失败: "})
        EXPECT_TRUE(diag.contains(QString::fromUtf8(line))) << line;
}

} // namespace
