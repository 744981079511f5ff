#include "services/platform/database_provider.h"
#include "services/platform/desktop/database_service_desktop.h"
#include "support/diag_capture.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace orvo;
using test::runTask;

namespace {

QVariantMap session(const QString& id, const QString& title = QStringLiteral("小队"),
                    QVariant type = "friend") {
    return {{"id", id}, {"type", type}, {"title", title}, {"online", 1}, {"lastMessage", "gg"}};
}

// Reads a database file through its own connection, as another program would.
struct FileProbe {
    explicit FileProbe(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        db.open();
    }
    ~FileProbe() {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    QStringList tables() const {
        QSqlQuery q(QSqlDatabase::database(name));
        q.exec("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    QStringList indexes() const {
        QSqlQuery q(QSqlDatabase::database(name));
        q.exec("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name");
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    void exec(const QString& sql) const {
        QSqlQuery q(QSqlDatabase::database(name));
        q.exec(sql);
    }
    int userVersion() const {
        QSqlQuery q(QSqlDatabase::database(name));
        q.exec("PRAGMA user_version");
        return q.next() ? q.value(0).toInt() : -1;
    }
    QString name = QStringLiteral("probe");
};

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto service = std::make_unique<DatabaseServiceDesktop>(ctx.context());
        db = service.get();
        SessionSource s;
        s.isLoggedIn = [this] { return !userId.isEmpty(); };
        s.token = [this] { return userId.isEmpty() ? std::nullopt : std::optional<QString>("t"); };
        s.userId = [this] { return userId.isEmpty() ? std::nullopt : std::optional<QString>(userId); };
        db->setSessionSource(s);
        ctx.context().provide<DatabaseProvider>(std::make_unique<DatabaseProvider>(std::move(service)));
    }
    QString folder() const { return QDir(ctx.dataDir()).filePath("OrvoTemp/orvo_db"); }
    QString file(const QString& id) const { return QDir(folder()).filePath("orvo_db_" + id + ".db"); }
    DatabaseService& api() { return DatabaseProvider::instance().service(); }

    test::TestContext ctx;
    DatabaseServiceDesktop* db = nullptr;
    QString userId = QStringLiteral("10001");
    test::DiagCapture diag;
};

} // namespace

TEST_F(DatabaseTest, FirstStartCreatesOwnerOnlyFoldersAndTheSchema) {
    runTask(api().initialize());
    ASSERT_TRUE(QFile::exists(file("10001")));
    for (const QString& dir : {QDir(ctx.dataDir()).filePath("OrvoTemp"), folder()})
        EXPECT_EQ(QFile::permissions(dir) & 0x0077, QFileDevice::Permissions()) << dir.toStdString();
    runTask(api().close());
    FileProbe probe(file("10001"));
    EXPECT_EQ(probe.tables(), (QStringList{"friend_session", "channel", "channel_group", "channel_son"}));
    EXPECT_EQ(probe.indexes(), (QStringList{"channel_group_by_channel", "channel_son_by_group"}));
    EXPECT_EQ(probe.userVersion(), 2);
}

TEST_F(DatabaseTest, AFileOfTheFirstVersionGainsTheIndexesAndKeepsItsRows) {
    runTask(api().insert("channel", {{"id", "c1"}, {"name", "频道"}}));
    runTask(api().insert("channel_group", {{"id", "g1"}, {"channelId", "c1"}, {"name", "文字"}}));
    runTask(api().close());
    {
        FileProbe probe(file("10001"));
        probe.exec("DROP INDEX channel_group_by_channel");
        probe.exec("DROP INDEX channel_son_by_group");
        probe.exec("PRAGMA user_version = 1");
    }
    runTask(api().initialize());
    runTask(api().close());
    FileProbe probe(file("10001"));
    EXPECT_EQ(probe.indexes(), (QStringList{"channel_group_by_channel", "channel_son_by_group"}));
    EXPECT_EQ(probe.userVersion(), 2);
    runTask(api().initialize());
    EXPECT_EQ(runTask(api().query("channel_group")).size(), 1);
}

TEST_F(DatabaseTest, TableOperations) {
    runTask(api().insert("friend_session", session("s1")));
    // Replacing by primary key drops the columns that were not given.
    runTask(api().insert("friend_session",
                         QVariantMap{{"id", "s1"}, {"type", "group"}, {"title", "新"}, {"online", 0}}));
    auto rows = runTask(api().query("friend_session", "id = ?", {"s1"}, 1));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["title"].toString(), "新");
    EXPECT_TRUE(rows[0]["lastMessage"].isNull());

    runTask(api().batchInsert("friend_session", {session("s2"), session("s3"), session("s4")}));
    EXPECT_EQ(runTask(api().query("friend_session")).size(), 4);
    EXPECT_EQ(runTask(api().query("friend_session", {}, {}, 1)).size(), 1);
    EXPECT_EQ(runTask(api().update("friend_session", {{"title", "改"}}, "id = ?", {"s2"})), 1);
    EXPECT_EQ(runTask(api().query("friend_session", "id = ? AND title = ?", {"s2", "改"})).size(), 1);
    EXPECT_EQ(runTask(api().deleteRows("friend_session", "id = ?", {"s3"})), 1);
    EXPECT_EQ(runTask(api().deleteRows("friend_session")), 3);
    EXPECT_TRUE(runTask(api().query("friend_session")).isEmpty());

    runTask(api().insert("channel", {{"id", "c1"}, {"name", "开黑频道"}, {"isMuted", 0}}));
    runTask(api().insert("channel_group", {{"id", "g1"}, {"channelId", "c1"}, {"name", "语音"}}));
    runTask(api().insert(
        "channel_son",
        {{"id", "x1"}, {"groupId", "g1"}, {"name", "1号房"}, {"type", "voice"}, {"rtcUsers", "u1,u2"}}));
    EXPECT_EQ(runTask(api().query("channel_son", "groupId = ?", {"g1"}))[0]["rtcUsers"].toString(), "u1,u2");
}

TEST_F(DatabaseTest, DeletingAChannelDeletesItsGroupsAndSubChannels) {
    for (const char* id : {"c1", "c2"})
        runTask(api().insert("channel", {{"id", id}, {"name", "频道"}}));
    runTask(api().insert("channel_group", {{"id", "g1"}, {"channelId", "c1"}, {"name", "文字"}}));
    runTask(api().insert("channel_group", {{"id", "g2"}, {"channelId", "c2"}, {"name", "文字"}}));
    runTask(
        api().insert("channel_son", {{"id", "x1"}, {"groupId", "g1"}, {"name", "大厅"}, {"type", "text"}}));
    EXPECT_EQ(runTask(api().deleteRows("channel", "id = ?", {"c1"})), 1);
    const auto groups = runTask(api().query("channel_group"));
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]["id"].toString(), "g2");
    EXPECT_TRUE(runTask(api().query("channel_son")).isEmpty());
    // A group of a channel that is not there is refused, on a reopened file too.
    runTask(api().close());
    EXPECT_THROW(runTask(api().insert("channel_group", {{"id", "g3"}, {"channelId", "c9"}, {"name", "x"}})),
                 std::runtime_error);
}

TEST_F(DatabaseTest, BatchInsertIsAllOrNothing) {
    runTask(api().batchInsert("friend_session", {})); // an empty batch is an empty transaction
    QList<QVariantMap> rows{session("a"), session("b"), session("c"), session("d")};
    rows[2].remove("title"); // NOT NULL violated by the third row
    EXPECT_THROW(runTask(api().batchInsert("friend_session", rows)), std::runtime_error);
    EXPECT_TRUE(runTask(api().query("friend_session")).isEmpty());
    // The connection is usable afterwards (the transaction was rolled back).
    runTask(api().batchInsert("friend_session", {session("a"), session("b")}));
    EXPECT_EQ(runTask(api().query("friend_session")).size(), 2);
}

TEST_F(DatabaseTest, ATransactionOfStatementsIsAllOrNothing) {
    runTask(api().batchInsert("friend_session", {session("a"), session("b")}));
    // The cache's whole-list replacement: every row goes, the new ones come; the last statement
    // breaks NOT NULL, and the rows are as they were.
    QVariantMap broken = session("z");
    broken.remove("title");
    const QList<DatabaseStatement> failing{DatabaseStatement::deleteRows("friend_session"),
                                           DatabaseStatement::insert("friend_session", session("x")),
                                           DatabaseStatement::insert("friend_session", broken)};
    EXPECT_THROW(runTask(api().runInTransaction(failing)), std::runtime_error);
    EXPECT_EQ(runTask(api().query("friend_session")).size(), 2);
    // A refused statement is found before anything is written.
    EXPECT_THROW(runTask(api().runInTransaction({DatabaseStatement::deleteRows("friend_session"),
                                                 DatabaseStatement::deleteRows("friend_session", "1 = 1")})),
                 std::runtime_error);
    EXPECT_EQ(runTask(api().query("friend_session")).size(), 2);

    runTask(api().runInTransaction(
        {DatabaseStatement::deleteRows("friend_session", "id = ?", {"a"}),
         DatabaseStatement::insert("friend_session", session("x", "新队")),
         DatabaseStatement::insert("friend_session", session("x", "最后一次")), // the same key: replaced
         DatabaseStatement::update("friend_session", {{"lastMessage", "hi"}}, "id = ?", {"b"})}));
    const auto rows = runTask(api().query("friend_session"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("lastMessage"), "hi");
    EXPECT_EQ(rows[1].value("title"), "最后一次");
    runTask(api().runInTransaction({})); // nothing to write: an empty transaction
}

TEST_F(DatabaseTest, SecondStartKeepsRowsAndUserSwitchOpensTheOtherFile) {
    runTask(api().insert("friend_session", session("s1")));
    runTask(api().dispose());
    runTask(api().initialize());
    runTask(api().initialize()); // already open for this user: nothing happens
    EXPECT_EQ(runTask(api().query("friend_session")).size(), 1);

    // Another user signs in without this service hearing of the sign-out.
    userId = "20002";
    runTask(api().initialize());
    EXPECT_EQ(db->openUserId(), "20002");
    EXPECT_TRUE(runTask(api().query("friend_session")).isEmpty());
    runTask(api().insert("friend_session", session("t1")));
    userId = "10001";
    const auto back = runTask(api().query("friend_session")); // an operation also follows the user
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0]["id"].toString(), "s1");
    EXPECT_TRUE(QFile::exists(file("10001")));
    EXPECT_TRUE(QFile::exists(file("20002")));
}

TEST_F(DatabaseTest, NobodySignedInMeansNoFileAndNoOperation) {
    userId.clear();
    runTask(api().initialize());
    EXPECT_FALSE(db->isOpen());
    EXPECT_THROW(runTask(api().query("friend_session")), std::runtime_error);
    EXPECT_THROW(runTask(api().insert("friend_session", session("s1"))), std::runtime_error);
    EXPECT_FALSE(QDir(folder()).exists() && !QDir(folder()).isEmpty());

    // Signed out after use: the previous user's file is not used any more.
    userId = "10001";
    runTask(api().insert("friend_session", session("s1")));
    userId.clear();
    EXPECT_THROW(runTask(api().query("friend_session")), std::runtime_error);
    EXPECT_FALSE(db->isOpen());
}

TEST_F(DatabaseTest, RefusesUnknownTablesOddColumnsAndConditionsThatAreNotBound) {
    runTask(api().insert("friend_session", session("s1")));
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"sqlite table", [&] { runTask(api().query("sqlite_master")); }},
        {"table with statement", [&] { runTask(api().deleteRows("friend_session; DROP TABLE channel")); }},
        {"column with statement",
         [&] {
             runTask(api().insert("friend_session", {{"id\") VALUES (1); --", "x"}}));
         }},
        {"column in update",
         [&] {
             runTask(api().update("friend_session", {{"title = 'x', id", "y"}}, "id = ?", {"s1"}));
         }},
        {"literal in condition", [&] { runTask(api().deleteRows("friend_session", "id = 's1'")); }},
        {"tautology", [&] { runTask(api().deleteRows("friend_session", "id = ? OR 1 = 1", {"x"})); }},
        {"comment", [&] { runTask(api().query("friend_session", "id = ? --", {"x"})); }},
        {"sub-query", [&] { runTask(api().query("friend_session", "id IN (SELECT id FROM channel)")); }},
        {"placeholder count",
         [&] { runTask(api().query("friend_session", "id = ? AND title = ?", {"s1"})); }},
        {"arguments without condition", [&] { runTask(api().deleteRows("friend_session", {}, {"s1"})); }},
        {"negative limit", [&] { runTask(api().query("friend_session", {}, {}, -1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(c.call(), std::runtime_error);
    }
    EXPECT_EQ(runTask(api().query("friend_session")).size(), 1);
    EXPECT_EQ(runTask(api().query("friend_session", "lastMessage IS NOT NULL or title LIKE ?", {"%"})).size(),
              1);
}

TEST_F(DatabaseTest, AUserIdThatIsNotLettersAndDigitsNeverBuildsAPath) {
    for (const char* bad : {"../../etc/x", "10001/..", "a b", "用户", "1;2"}) {
        SCOPED_TRACE(bad);
        userId = QString::fromUtf8(bad);
        EXPECT_THROW(runTask(api().initialize()), std::runtime_error);
        EXPECT_FALSE(db->isOpen());
    }
    EXPECT_TRUE(diag.contains(QStringLiteral("SQLite初始化失败: 无效的用户ID")));
    EXPECT_TRUE(QDir(ctx.dataDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // The next operation tries again, and works once the id is sound.
    userId = "10001";
    runTask(api().insert("friend_session", session("s1")));
    EXPECT_TRUE(db->isOpen());
}

TEST_F(DatabaseTest, AnUncreatableFolderFailsTheOpeningAndIsRetriedLater) {
    QFile blocker(QDir(ctx.dataDir()).filePath("OrvoTemp"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    EXPECT_THROW(runTask(api().initialize()), std::runtime_error);
    EXPECT_TRUE(diag.contains(QStringLiteral("SQLite初始化失败: ")));
    ASSERT_TRUE(QFile::remove(blocker.fileName()));
    runTask(api().initialize());
    EXPECT_TRUE(db->isOpen());
}
