#include "channel_db_fixture.h"

#include "foundation/async.h"

using namespace orvo;
using test::runTask;

namespace {

ChannelSon son(const char* id, const char* groupId, std::optional<QStringList> users = std::nullopt) {
    ChannelSon s;
    s.id = QString::fromLatin1(id);
    s.groupId = QString::fromLatin1(groupId);
    s.name = QStringLiteral("子频道 ") + s.id;
    s.type = users ? QStringLiteral("voice") : QStringLiteral("text");
    s.rtcUsers = std::move(users);
    return s;
}

ChannelGroup group(const char* id, QList<ChannelSon> sons, const char* channelId = "c1") {
    return ChannelGroup{QString::fromLatin1(id), QString::fromLatin1(channelId), QStringLiteral("分组 ") + id,
                        std::move(sons)};
}

Channel channel(std::optional<QList<ChannelGroup>> groups, const char* name = "周末开黑") {
    Channel c;
    c.id = QStringLiteral("c1");
    c.name = QString::fromUtf8(name);
    c.channelGroups = std::move(groups);
    return c;
}

// A tree as "group:son,son|group:son".
QString shape(const std::optional<Channel>& c) {
    if (!c)
        return QStringLiteral("none");
    QStringList groups;
    for (const ChannelGroup& g : c->channelGroups.value_or(QList<ChannelGroup>())) {
        QStringList sons;
        for (const ChannelSon& s : g.channelSons)
            sons << s.id;
        groups << g.id + u':' + sons.join(u',');
    }
    return groups.join(u'|');
}

const QList<ChannelGroup> kTree = {group("g1", {son("s1", "g1"), son("s2", "g1")}),
                                   group("g2", {son("s3", "g2", QStringList{"u1", "u2"})})};

// A database that answers on a later turn of the event loop, as a database on another thread
// would, so that two saves started together can take turns between their steps.
class LaterDatabase final : public DatabaseService {
public:
    explicit LaterDatabase(DatabaseService& real) : m_real(real) {}
    QCoro::Task<> initialize() override {
        co_await sleepFor(std::chrono::milliseconds(0));
        co_await m_real.initialize();
    }
    QCoro::Task<qint64> insert(QString table, QVariantMap values) override {
        co_await sleepFor(std::chrono::milliseconds(0));
        co_return co_await m_real.insert(table, values);
    }
    QCoro::Task<> batchInsert(QString table, QList<QVariantMap> rows) override {
        co_await sleepFor(std::chrono::milliseconds(0));
        co_await m_real.batchInsert(table, rows);
    }
    QCoro::Task<QList<QVariantMap>> query(QString table, QString where, QVariantList whereArgs,
                                          std::optional<int> limit) override {
        co_await sleepFor(std::chrono::milliseconds(0));
        co_return co_await m_real.query(table, where, whereArgs, limit);
    }
    QCoro::Task<int> update(QString table, QVariantMap values, QString where,
                            QVariantList whereArgs) override {
        co_await sleepFor(std::chrono::milliseconds(0));
        co_return co_await m_real.update(table, values, where, whereArgs);
    }
    QCoro::Task<int> deleteRows(QString table, QString where, QVariantList whereArgs) override {
        co_await sleepFor(std::chrono::milliseconds(0));
        co_return co_await m_real.deleteRows(table, where, whereArgs);
    }
    QCoro::Task<> runInTransaction(QList<DatabaseStatement> statements) override {
        co_await sleepFor(std::chrono::milliseconds(0));
        co_await m_real.runInTransaction(statements);
    }
    QCoro::Task<> close() override { co_await m_real.close(); }
    QCoro::Task<> dispose() override { co_await m_real.dispose(); }

private:
    DatabaseService& m_real;
};

class ChannelRepositoryTest : public test::ChannelDatabaseTest {
protected:
    std::optional<Channel> stored(const char* id = "c1") {
        return runTask(repository->getChannelById(QString::fromLatin1(id)));
    }
    void save(const Channel& c) { runTask(repository->saveChannel(c)); }
};

} // namespace

TEST_F(ChannelRepositoryTest, EachSaveLeavesExactlyItsTreeAndAListEntryKeepsAStoredOne) {
    struct Step {
        const char* what;
        Channel saved;
        const char* tree; // read back afterwards
    } steps[] = {
        {"a list entry never saved with a tree", channel(std::nullopt, "初见"), ""},
        {"the detail with its tree", channel(kTree), "g1:s1,s2|g2:s3"},
        {"a list entry without groups", channel(std::nullopt, "新名字"), "g1:s1,s2|g2:s3"},
        {"a list entry with an empty list", channel(QList<ChannelGroup>{}, "又改名"), "g1:s1,s2|g2:s3"},
        {"a group gone", channel(QList<ChannelGroup>{kTree[0]}), "g1:s1,s2"},
        {"a sub-channel gone", channel(QList<ChannelGroup>{group("g1", {son("s2", "g1")})}), "g1:s2"},
        {"a sub-channel moved to a new group first",
         channel(QList<ChannelGroup>{group("g3", {son("s2", "g3")}), group("g1", {son("s1", "g1")})}),
         "g3:s2|g1:s1"},
    };
    test::DatabaseFileProbe probe(ctx.dataDir(), userId);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        save(step.saved);
        EXPECT_EQ(shape(stored()), step.tree);
        EXPECT_EQ(stored()->name, step.saved.name); // the server's own columns always change
    }
    // Nothing of the earlier trees is left in the tables.
    EXPECT_EQ(probe.count("channel_group"), 2);
    EXPECT_EQ(probe.count("channel_son"), 2);
    EXPECT_FALSE(diag.contains("失败"));
}

TEST_F(ChannelRepositoryTest, ColumnsRoundTripWithBooleansAsOneOrZero) {
    Channel c = channel(QList<ChannelGroup>{group(
        "g1", {son("s1", "g1", QStringList{}), son("s2", "g1"), son("s3", "g1", QStringList{"u1", "u2"})})});
    c.createUser = "10001";
    c.level = 3;
    c.isShowLevel = true;
    c.isExist = true;
    c.unreadCount = 7;
    c.isMuted = std::nullopt;
    c.defaultChannel = "s1";
    (*c.channelGroups)[0].channelSons[1].lastMessage = "今晚开黑";
    (*c.channelGroups)[0].channelSons[1].unreadCount = 4;
    (*c.channelGroups)[0].channelSons[1].isMuted = true;
    save(c);

    const std::optional<Channel> back = stored();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->createUser, "10001");
    EXPECT_EQ(back->level, 3);
    EXPECT_FALSE(back->helpNum.has_value());
    EXPECT_EQ(back->isShowLevel, true);
    EXPECT_EQ(back->isExist, true);
    EXPECT_EQ(back->isMuted, false); // none is stored as 0
    EXPECT_EQ(back->unreadCount, 7);
    EXPECT_EQ(back->defaultChannel, "s1");
    EXPECT_FALSE(back->background.has_value());
    const QList<ChannelSon>& sons = back->channelGroups->at(0).channelSons;
    ASSERT_EQ(sons.size(), 3);
    EXPECT_EQ(sons[0].rtcUsers, QStringList()); // an empty list stays empty, not one blank user
    EXPECT_FALSE(sons[1].rtcUsers.has_value());
    EXPECT_EQ(sons[2].rtcUsers, (QStringList{"u1", "u2"}));
    EXPECT_EQ(sons[1].lastMessage, "今晚开黑");
    EXPECT_EQ(sons[1].unreadCount, 4);
    EXPECT_EQ(sons[1].isMuted, true);
    EXPECT_EQ(sons[0].isMuted, false);

    EXPECT_FALSE(stored("never-saved"));
}

TEST_F(ChannelRepositoryTest, AFailureMidSaveKeepsWhatWasStoredBefore) {
    Channel other = channel(QList<ChannelGroup>{group("h1", {son("t1", "h1")}, "c2")}, "另一个");
    other.id = "c2";
    runTask(repository->saveChannels({channel(kTree), other}));
    test::DatabaseFileProbe probe(ctx.dataDir(), userId);
    ASSERT_TRUE(probe.exec("CREATE TRIGGER refuse BEFORE INSERT ON channel_son WHEN NEW.id = 's9' "
                           "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END"));
    const Channel failing =
        channel(QList<ChannelGroup>{group("g5", {son("s8", "g5"), son("s9", "g5")})}, "改名");
    Channel renamed = other;
    renamed.name = "新名字";
    struct Case {
        const char* what;
        std::function<void()> save;
        const char* line;
    } cases[] = {
        {"one server", [&] { save(failing); }, "保存频道详情失败: "},
        {"a list: the others keep theirs too",
         [&] {
             runTask(repository->saveChannels({renamed, failing}));
         },
         "保存频道列表失败: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::DiagCapture lines;
        c.save();
        EXPECT_EQ(shape(stored()), "g1:s1,s2|g2:s3");
        EXPECT_EQ(stored()->name, "周末开黑");
        EXPECT_EQ(stored("c2")->name, "另一个");
        EXPECT_EQ(probe.count("channel_son"), 4);
        EXPECT_TRUE(lines.contains(c.line) && lines.contains("disk trouble"));
        EXPECT_TRUE(lines.contains("堆栈跟踪: "));
    }
}

TEST_F(ChannelRepositoryTest, AServerListedTwiceIsSavedTheSecondTimeOverTheFirst) {
    runTask(repository->saveChannels({channel(kTree), channel(std::nullopt, "列表")}));
    EXPECT_EQ(shape(stored()), "g1:s1,s2|g2:s3");
    EXPECT_EQ(stored()->name, "列表");
    runTask(repository->saveChannels(
        {channel(QList<ChannelGroup>{kTree[1]}), channel(QList<ChannelGroup>{kTree[0]})}));
    EXPECT_EQ(shape(stored()), "g1:s1,s2");
    test::DatabaseFileProbe probe(ctx.dataDir(), userId);
    EXPECT_EQ(probe.count("channel_son"), 2);
    EXPECT_EQ(probe.count("channel_group"), 1);
}

TEST_F(ChannelRepositoryTest, ASignedOutDatabaseFailsQuietlyAndAnEmptyListTouchesNothing) {
    runTask(repository->saveChannels({}));
    EXPECT_TRUE(diag.lines().isEmpty());
    signedIn = false;
    save(channel(kTree));
    EXPECT_FALSE(stored());
    EXPECT_TRUE(diag.contains("保存频道详情失败: "));
    EXPECT_TRUE(diag.contains("获取频道详情失败: "));
}

TEST_F(ChannelRepositoryTest, SavesStartedTogetherRunInCallOrder) {
    DatabaseProvider provider(std::make_unique<LaterDatabase>(*desktop));
    ChannelRepository slow(provider, ctx->session());
    struct Case {
        const char* what;
        bool detailFirst;
        const char* name; // the later save's name wins the row
    } cases[] = {{"detail, then list", true, "列表"}, {"list, then detail", false, "详情"}};
    test::DatabaseFileProbe probe(ctx.dataDir(), userId);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runTask(desktop->runInTransaction({DatabaseStatement::deleteRows("channel"),
                                           DatabaseStatement::deleteRows("channel_group"),
                                           DatabaseStatement::deleteRows("channel_son")}));
        const Channel detail = channel(kTree, "详情");
        const Channel entry = channel(std::nullopt, "列表");
        QCoro::Task<> first = c.detailFirst ? slow.saveChannel(detail) : slow.saveChannels({entry});
        QCoro::Task<> second = c.detailFirst ? slow.saveChannels({entry}) : slow.saveChannel(detail);
        runTask(std::move(first));
        runTask(std::move(second));
        EXPECT_EQ(shape(stored()), "g1:s1,s2|g2:s3");
        EXPECT_EQ(stored()->name, c.name);
        EXPECT_EQ(probe.count("channel_son"), 3);
    }
}

TEST_F(ChannelRepositoryTest, ASaveAskedBeforeASignInOrOutWritesNothing) {
    DatabaseProvider provider(std::make_unique<LaterDatabase>(*desktop));
    ChannelRepository slow(provider, ctx->session());
    QCoro::Task<> save = slow.saveChannels({channel(kTree)});
    ctx->session().advance(); // the user signed out (and the next one in) while it read
    runTask(std::move(save));
    EXPECT_FALSE(stored());
    EXPECT_TRUE(diag.lines().isEmpty());
}
