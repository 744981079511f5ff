#include "providers/channel_provider.h"
#include "providers/channel_unread_provider.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace orvo;
using test::FakeAnswer;
using test::runTask;

namespace {

using SonCounts = QHash<QString, QHash<QString, qint64>>;
using Mutes = QHash<QString, QHash<QString, bool>>;

struct UnreadState {
    QHash<QString, qint64> totals;
    SonCounts sons;
    Mutes mutes;
};

const QString kWhole = ChannelUnreadProvider::kWholeChannel;

// S of C is open; C holds 10 with S at 4 and T at 1, D holds 3 with X at 3; D is muted as a
// whole and C's T alone. (A batch exempts no sub-channel, the open one included.)
void seed(ChannelUnreadProvider& p) {
    p.setCurrentChannel(QStringLiteral("C"), QStringLiteral("S"));
    p.batchUpdateUnread({{"C", 10}, {"D", 3}});
    p.batchUpdateChannelSonUnread({{"C", "S", 4}, {"C", "T", 1}, {"D", "X", 3}});
    p.batchUpdateMuteStatus({{"C", {{"T", true}}}, {"D", {{kWhole, true}}}});
}

const Mutes kSeededMutes = {{"C", {{"T", true}}}, {"D", {{kWhole, true}}}};
const SonCounts kSeededSons = {{"C", {{"S", 4}, {"T", 1}}}, {"D", {{"X", 3}}}};
const QHash<QString, qint64> kSeededTotals = {{"C", 10}, {"D", 3}};

} // namespace

TEST(ChannelUnreadProvider, ChangesFromPushesLoadsAndReading) {
    struct Case {
        const char* what;
        std::function<void(ChannelUnreadProvider&)> change;
        UnreadState after;
        int notifications;
    } cases[] = {
        {"a positive count for the open sub-channel is dropped",
         [](ChannelUnreadProvider& p) { p.updateChannelSonUnread("C", "S", 3); },
         {kSeededTotals, kSeededSons, kSeededMutes},
         0},
        {"0 for the open sub-channel removes its count",
         [](ChannelUnreadProvider& p) { p.updateChannelSonUnread("C", "S", 0); },
         {kSeededTotals, {{"C", {{"T", 1}}}, {"D", {{"X", 3}}}}, kSeededMutes},
         1},
        {"the last count of a server drops its map",
         [](ChannelUnreadProvider& p) { p.updateChannelSonUnread("D", "X", -1); },
         {kSeededTotals, {{"C", {{"S", 4}, {"T", 1}}}}, kSeededMutes},
         1},
        {"reading a sub-channel takes its count off the total",
         [](ChannelUnreadProvider& p) { p.clearChannelSonUnread("C", "S"); },
         {{{"C", 6}, {"D", 3}}, {{"C", {{"T", 1}}}, {"D", {{"X", 3}}}}, kSeededMutes},
         1},
        {"never below 0",
         [](ChannelUnreadProvider& p) {
             p.updateChannelUnread("D", 2);
             p.clearChannelSonUnread("D", "X");
         },
         {{{"C", 10}}, {{"C", {{"S", 4}, {"T", 1}}}}, kSeededMutes},
         2},
        {"reading one without a count still notifies",
         [](ChannelUnreadProvider& p) { p.clearChannelSonUnread("C", "nope"); },
         {kSeededTotals, kSeededSons, kSeededMutes},
         1},
        {"opening a sub-channel reads it",
         [](ChannelUnreadProvider& p) { p.setCurrentChannel(QStringLiteral("D"), QStringLiteral("X")); },
         {{{"C", 10}}, {{"C", {{"S", 4}, {"T", 1}}}}, kSeededMutes},
         2},
        {"a total of 0 removes it",
         [](ChannelUnreadProvider& p) { p.updateChannelUnread("C", 0); },
         {{{"D", 3}}, kSeededSons, kSeededMutes},
         1},
        {"a loaded server: the open sub-channel's entry is skipped whole",
         [](ChannelUnreadProvider& p) {
             p.syncChannelData("C", false,
                               QList<ChannelSonSync>{{"S", 2, true}, {"T", 0, false}, {"U", 5, true}}, 8);
         },
         {{{"C", 8}, {"D", 3}},
          {{"C", {{"S", 4}, {"U", 5}}}, {"D", {{"X", 3}}}},
          {{"C", {{"U", true}}}, {"D", {{kWhole, true}}}}},
         1},
        {"a loaded server with nothing but its mute state",
         [](ChannelUnreadProvider& p) { p.syncChannelData("C", true, std::nullopt, std::nullopt); },
         {kSeededTotals, kSeededSons, {{"C", {{"T", true}, {kWhole, true}}}, {"D", {{kWhole, true}}}}},
         1},
        {"unmuting the only muted sub-channel drops the server's entry",
         [](ChannelUnreadProvider& p) { p.updateChannelSonMuteStatus("C", "T", false); },
         {kSeededTotals, kSeededSons, {{"D", {{kWhole, true}}}}},
         1},
        {"reading a server clears all its counts",
         [](ChannelUnreadProvider& p) { p.clearChannelUnread("D"); },
         {{{"C", 10}}, {{"C", {{"S", 4}, {"T", 1}}}}, kSeededMutes},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChannelUnreadProvider p;
        seed(p);
        QSignalSpy changed(&p, &Notifier::changed);
        c.change(p);
        EXPECT_EQ(changed.count(), c.notifications);
        EXPECT_EQ(p.channelUnread(), c.after.totals);
        EXPECT_EQ(p.channelSonUnread(), c.after.sons);
        EXPECT_EQ(p.muteStatus(), c.after.mutes);
    }
}

TEST(ChannelUnreadProvider, AMutedServerMutesEverySubChannelAndResetForgetsAll) {
    ChannelUnreadProvider p;
    seed(p);
    EXPECT_TRUE(p.isChannelSonMuted("D", "any"));
    EXPECT_TRUE(p.isChannelSonMuted("C", "T"));
    EXPECT_FALSE(p.isChannelSonMuted("C", "S"));
    p.updateChannelMuteStatus("D", false);
    EXPECT_FALSE(p.isChannelSonMuted("D", "any"));
    EXPECT_FALSE(p.muteStatus().contains("D"));

    p.reset();
    EXPECT_TRUE(p.channelUnread().isEmpty());
    EXPECT_TRUE(p.channelSonUnread().isEmpty());
    EXPECT_TRUE(p.muteStatus().isEmpty());
    EXPECT_FALSE(p.currentChannelId() || p.currentChannelSonId());
    // Nothing is open any more: the next user's count for that sub-channel is held.
    p.updateChannelSonUnread("C", "S", 3);
    EXPECT_EQ(p.getChannelSonUnread("C", "S"), 3);
}

namespace {

class PermissionTest : public ::testing::Test {
protected:
    PermissionTest() {
        api = &test::provideApiServices(ctx.context(), backend);
        channels = &ctx->provide<ChannelProvider>(std::make_unique<ChannelProvider>());
    }
    static Json powers(const char* key) { return Json{{"channelPowers", {{key, true}}}}; }
    static QString path(const char* id) { return QStringLiteral("/channel/getChannelPermissions/") + id; }

    test::TestContext ctx;
    test::FakeBackend backend;
    ApiService* api = nullptr;
    ChannelProvider* channels = nullptr;
};

} // namespace

TEST_F(PermissionTest, OnlyTheServerAskedLastGetsItsPowers) {
    backend.enqueue(path("A"), FakeAnswer::ok(powers("edit_channel")));
    runTask(channels->loadChannelPermission("A"));
    ASSERT_TRUE(channels->permission());
    EXPECT_TRUE(channels->permission()->hasAnyPower({"edit_channel"}));

    // B is asked while A's second answer is slow: A's powers go at once, A's late answer is dropped.
    backend.enqueue(path("A"), FakeAnswer::ok(powers("delete_channel")).after(std::chrono::milliseconds(80)));
    backend.enqueue(path("B"), FakeAnswer::ok(powers("edit_role")));
    QCoro::Task<> slowA = channels->loadChannelPermission("A");
    QCoro::Task<> b = channels->loadChannelPermission("B");
    EXPECT_FALSE(channels->permission());
    runTask(std::move(b));
    runTask(std::move(slowA));
    ASSERT_TRUE(channels->permission());
    EXPECT_TRUE(channels->permission()->hasAnyPower({"edit_role"}));
    EXPECT_FALSE(channels->permission()->hasAnyPower({"delete_channel"}));

    // A failure keeps the powers and reaches the caller after a notification.
    backend.enqueue(path("B"), FakeAnswer::envelope(500, QStringLiteral("服务器繁忙")));
    QSignalSpy changed(channels, &Notifier::changed);
    EXPECT_THROW(runTask(channels->loadChannelPermission("B")), std::exception);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(channels->permission()->hasAnyPower({"edit_role"}));

    // No body: no powers.
    backend.enqueue(path("B"), FakeAnswer::okWithoutBody());
    runTask(channels->loadChannelPermission("B"));
    EXPECT_FALSE(channels->permission());
}

TEST_F(PermissionTest, SignOutForgetsThePowersAndDropsAnAnswerOnTheWay) {
    backend.enqueue(path("A"), FakeAnswer::ok(powers("edit_channel")));
    runTask(channels->loadChannelPermission("A"));
    backend.enqueue(path("A"), FakeAnswer::ok(powers("edit_channel")).after(std::chrono::milliseconds(50)));
    QCoro::Task<> late = channels->loadChannelPermission("A");
    channels->reset();
    EXPECT_FALSE(channels->permission());
    runTask(std::move(late));
    EXPECT_FALSE(channels->permission());
}
