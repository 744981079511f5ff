#include "core/menu_fixture.h"
#include "providers/channel_provider.h"
#include "providers/channel_unread_provider.h"
#include "providers/unread_provider.h"
#include "utils/badge_text.h"
#include "widgets/channel/channel_text_icon.h"
#include "widgets/channel/join_channel_dialog.h"
#include "widgets/channel/join_channel_page.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/menu/menu.h"
#include "widgets/menu/menu_item.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/popup/context_menu_panel.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace orvo;
using test::FakeAnswer;
using test::runTask;
using test::waitUntil;

namespace {

const QString kList = QStringLiteral("/channel/getChannelList");
const QString kClear = QStringLiteral("/channelUnread/clearChannelUnread");
const QString kSetMute = QStringLiteral("/channelMute/setMute");
const QString kCancelMute = QStringLiteral("/channelMute/cancelMute");

Json server(const char* id, const char* name, int unread, bool muted, Json groups = nullptr) {
    return Json{{"id", id},
                {"name", name},
                {"icon", nullptr},
                {"defaultChannel", "s-" + std::string(id)},
                {"channelGroups", groups},
                {"unreadCount", unread},
                {"isMuted", muted}};
}

Json group(const char* channelId, Json sons) {
    return Json{{"id", "g1"}, {"channelId", channelId}, {"name", "文字"}, {"channelSons", std::move(sons)}};
}

Json son(const char* id, Json unread, Json muted) {
    return Json{{"id", id},       {"groupId", "g1"},       {"name", id},
                {"type", "text"}, {"unreadCount", unread}, {"isMuted", muted}};
}

class ChannelsFixture : public test::ShellFixture {
protected:
    ChannelsFixture() {
        channels = &ctx->provide<ChannelProvider>(std::make_unique<ChannelProvider>());
        ctx->provide<UnreadProvider>(std::make_unique<UnreadProvider>());
        unread = &ctx->provide<ChannelUnreadProvider>(std::make_unique<ChannelUnreadProvider>());
        ctx.preferences().setValue(QStringLiteral("app_tutorial_guide_shown"), true);
    }

    ChannelProvider* channels = nullptr;
    ChannelUnreadProvider* unread = nullptr;
};

using ChannelProviderTest = ChannelsFixture;

TEST_F(ChannelProviderTest, LoadCopiesCountsAndMuteStatesAndKeepsTotalsTheServerDoesNotReport) {
    signIn();
    backend.enqueue(
        kList, FakeAnswer::ok(Json::array(
                   {server("a", "甲", 5, false,
                           Json::array({group("a", Json::array({son("s1", 2, true), son("s2", 0, nullptr),
                                                                son("s3", 1.9, false)}))})),
                    server("b", "乙", 0, true)})));
    runTask(channels->loadChannels(*unread));
    ASSERT_EQ(channels->channels().size(), 2);
    EXPECT_FALSE(channels->isLoading());
    EXPECT_EQ(unread->channelUnread(), (QHash<QString, qint64>{{"a", 5}}));
    EXPECT_EQ(unread->getChannelSonUnread("a", "s1"), 2);
    EXPECT_EQ(unread->getChannelSonUnread("a", "s3"), 1); // fractions keep their integer part
    EXPECT_FALSE(unread->channelSonUnread().value("a").contains("s2"));
    EXPECT_TRUE(unread->isChannelSonMuted("a", "s1"));
    EXPECT_FALSE(unread->isChannelMuted("a"));
    EXPECT_TRUE(unread->isChannelMuted("b"));
    EXPECT_TRUE(unread->isChannelSonMuted("b", "any")); // a muted server mutes all its sub-channels

    // Nothing unread and nothing muted: the totals stay, the mute states go.
    backend.enqueue(kList,
                    FakeAnswer::ok(Json::array({server("a", "甲", 0, false), server("b", "乙", 0, false)})));
    runTask(channels->loadChannels(*unread));
    EXPECT_EQ(unread->getChannelUnread("a"), 5);
    EXPECT_EQ(unread->getChannelSonUnread("a", "s1"), 2);
    EXPECT_TRUE(unread->muteStatus().isEmpty());
}

TEST_F(ChannelProviderTest, SignedOutEmptiesTheListWithoutARequest) {
    channels->setChannels({Channel::fromJson(server("a", "甲", 0, false))});
    int notified = 0;
    bool sawLoading = false;
    QObject::connect(channels, &Notifier::changed, [&] {
        ++notified;
        sawLoading = sawLoading || channels->isLoading();
    });
    runTask(channels->loadChannels(*unread));
    EXPECT_TRUE(channels->channels().isEmpty());
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(sawLoading);
    EXPECT_EQ(backend.count(kList), 0);
}

TEST_F(ChannelProviderTest, ASecondLoadWhileOneRunsDoesNothingAndASignOutDropsTheLateAnswer) {
    signIn();
    backend.enqueue(
        kList,
        FakeAnswer::ok(Json::array({server("a", "甲", 3, false)})).after(std::chrono::milliseconds(100)));
    QCoro::Task<> first = channels->loadChannels(*unread);
    ASSERT_TRUE(channels->isLoading());
    runTask(channels->loadChannels(*unread)); // returns at once
    EXPECT_TRUE(channels->isLoading());
    runTask(std::move(first));
    EXPECT_EQ(backend.count(kList), 1);
    EXPECT_EQ(channels->channels().size(), 1);

    // Sign-out while a load runs: its answer belongs to the previous session.
    backend.enqueue(
        kList,
        FakeAnswer::ok(Json::array({server("z", "旧", 9, false)})).after(std::chrono::milliseconds(50)));
    QCoro::Task<> late = channels->loadChannels(*unread);
    ctx->session().advance(); // what sign-out does before it empties the holders
    channels->reset();
    unread->reset();
    EXPECT_FALSE(channels->isLoading());
    EXPECT_THROW(runTask(std::move(late)), SessionEnded);
    EXPECT_TRUE(channels->channels().isEmpty());
    EXPECT_TRUE(unread->channelUnread().isEmpty());
}

TEST_F(ChannelProviderTest, AFailedLoadClearsTheFlagKeepsTheListAndFails) {
    signIn();
    channels->setChannels({Channel::fromJson(server("a", "甲", 0, false))});
    struct Case {
        const char* what;
        FakeAnswer answer;
    } cases[] = {
        {"refused", FakeAnswer::envelope(500, QStringLiteral("服务器繁忙"))},
        {"not a list", FakeAnswer::ok(Json{{"id", "a"}})},
        {"group without sub-channels",
         FakeAnswer::ok(Json::array({server("a", "甲", 0, false, Json::array({Json{{"name", "g"}}}))}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend.enqueue(kList, c.answer);
        EXPECT_ANY_THROW(runTask(channels->loadChannels(*unread)));
        EXPECT_FALSE(channels->isLoading());
        ASSERT_EQ(channels->channels().size(), 1);
        EXPECT_EQ(channels->channels()[0].id, "a");
    }
}

class MenuChannelsTest : public ChannelsFixture {
protected:
    // A shown menu, signed in, after its first load of `list`.
    void buildMenu(const Json& list) {
        signIn();
        backend.setAnswer(kList, FakeAnswer::ok(list));
        for (const QString& path : {kClear, kSetMute, kCancelMute})
            backend.setAnswer(path, FakeAnswer::okWithoutBody());
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        menu = new Menu(QStringLiteral("/friend/friend-info/online"), content);
        layout->addWidget(menu, 0, Qt::AlignLeft);
        window->show();
        ASSERT_TRUE(waitUntil([&] { return backend.count(kList) == 1 && !channels->isLoading(); }));
        ASSERT_EQ(menu->channelEntries().size(), int(list.size()));
    }

    // Right-clicks entry `index` and picks item `choice` of its context menu.
    void choose(int index, int choice) {
        MenuItem* entry = menu->channelEntries()[index];
        QTest::mousePress(entry, Qt::RightButton, {}, entry->rect().center());
        QTest::mouseRelease(entry, Qt::RightButton, {}, entry->rect().center());
        ContextMenuPanel* panel = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (panel = host->findChild<ContextMenuPanel*>()) != nullptr; }));
        ASSERT_EQ(panel->count(), 2);
        panel->trigger(choice);
    }

    std::optional<int> badge(int index) const { return menu->channelEntries()[index]->badgeCount(); }
    bool mutedIcon(int index) const {
        return static_cast<ChannelTextIcon*>(menu->channelEntries()[index]->customIcon())->isMuted();
    }

    Menu* menu = nullptr;
};

TEST_F(MenuChannelsTest, FirstFrameLoadsTheServersWithBadgesAndMutedIcons) {
    buildMenu(Json::array({server("a", "甲", 120, false), server("b", "乙", 0, true)}));
    EXPECT_EQ(badgeText(badge(0)), "99+");
    EXPECT_EQ(badgeText(badge(1)), "");
    EXPECT_FALSE(mutedIcon(0));
    EXPECT_TRUE(mutedIcon(1));
    // Badges follow the counts.
    unread->clearChannelUnread("a");
    EXPECT_EQ(badgeText(badge(0)), "");
}

TEST_F(MenuChannelsTest, MarkReadClearsTheServerAndTheProvider) {
    buildMenu(Json::array({server("a", "甲", 5, false)}));
    ASSERT_EQ(badge(0), 5);
    choose(0, 0);
    ASSERT_TRUE(waitUntil([&] { return unread->getChannelUnread("a") == 0; }));
    ASSERT_EQ(backend.count(kClear), 1);
    EXPECT_EQ(backend.requestsTo(kClear)[0].json(), (Json{{"channelId", "a"}}));
    EXPECT_EQ(badgeText(badge(0)), "");
    EXPECT_EQ(backend.count(kList), 1); // marking read does not reload
}

TEST_F(MenuChannelsTest, MutingAlsoClearsTheCountUnmutingLeavesIt) {
    struct Case {
        bool muted;
        QString endpoint;
        int clears;
        qint64 countAfter;
    } cases[] = {{false, kSetMute, 1, 0}, {true, kCancelMute, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.muted);
        buildMenu(Json::array({server("a", "甲", 4, c.muted)}));
        backend.setAnswer(kList, FakeAnswer::ok(Json::array({server("a", "甲", 0, !c.muted)})));
        choose(0, 1);
        ASSERT_TRUE(waitUntil([&] { return backend.count(kList) == 2 && !channels->isLoading(); }));
        ASSERT_EQ(backend.count(c.endpoint), 1);
        // The whole server: no sub-channel key at all.
        EXPECT_EQ(backend.requestsTo(c.endpoint)[0].json(), (Json{{"channelId", "a"}}));
        EXPECT_EQ(backend.count(kClear), c.clears);
        EXPECT_EQ(unread->getChannelUnread("a"), c.countAfter);
        // The reload brought the new state, and the next menu offers the way back.
        EXPECT_EQ(mutedIcon(0), !c.muted);
        backend.clearLog();
        choose(0, 1);
        ASSERT_TRUE(waitUntil([&] { return backend.count(kList) == 1 && !channels->isLoading(); }));
        EXPECT_EQ(backend.count(c.muted ? kSetMute : kCancelMute), 1);

        delete menu;
        delete content->layout();
        backend.clearLog();
        unread->reset();
    }
}

TEST_F(MenuChannelsTest, AFailedStepShowsTheErrorAndKeepsTheStepsDone) {
    buildMenu(Json::array({server("a", "甲", 4, false)}));
    backend.enqueue(kClear, FakeAnswer::envelope(500, QStringLiteral("忙")));
    choose(0, 1);
    ASSERT_TRUE(waitUntil([&] { return ctx.toasts().errors().contains(QStringLiteral("操作失败：忙")); }));
    EXPECT_EQ(backend.count(kSetMute), 1); // stays muted on the server
    EXPECT_EQ(backend.count(kClear), 1);
    EXPECT_EQ(unread->getChannelUnread("a"), 4); // the failed step and those after it did not run
    EXPECT_EQ(backend.count(kList), 1);

    backend.enqueue(kClear, FakeAnswer::envelope(500, QStringLiteral("还是忙")));
    choose(0, 0);
    ASSERT_TRUE(
        waitUntil([&] { return ctx.toasts().errors().contains(QStringLiteral("操作失败：还是忙")); }));
    EXPECT_EQ(unread->getChannelUnread("a"), 4);
}

TEST_F(MenuChannelsTest, AddServerJoinsByCodeAndClosingGivesNoReload) {
    buildMenu(Json::array({server("a", "甲", 0, false)}));
    menu->addServerEntry()->tap();
    JoinChannelDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        return host->topModal() && (dialog = qobject_cast<JoinChannelDialog*>(host->topModal()->card()));
    }));
    EXPECT_TRUE(dialog->createOption()->isEnabled());
    dialog->joinOption()->click();
    ASSERT_TRUE(waitUntil([&] { return dialog->step() == ChannelDialogState::Join && dialog->joinPage(); }));
    JoinChannelPage* page = dialog->joinPage();

    // An empty text does nothing; an answer that is no join record fails without navigating.
    page->codeField()->setText(QStringLiteral("   "));
    page->join();
    EXPECT_FALSE(page->isJoining());
    const QString joinPath = QStringLiteral("/channelInvite/joinChannel/https://orvo.test/OV 1");
    backend.enqueue(joinPath, FakeAnswer::ok(Json{{"id", "c9"}, {"name", "新"}}));
    page->codeField()->setText(QStringLiteral("  https://orvo.test/OV 1\n"));
    page->join();
    EXPECT_TRUE(page->isJoining());
    page->join(); // ignored while the first runs
    ASSERT_TRUE(waitUntil([&] { return !page->isJoining(); }));
    EXPECT_EQ(backend.count(joinPath), 1);
    EXPECT_TRUE(navigator->visits.empty());
    EXPECT_EQ(page->codeField()->text(), QStringLiteral("  https://orvo.test/OV 1\n"));

    // Joined: the list reloads, the server opens, and the dialog stays on the join step.
    backend.enqueue(joinPath, FakeAnswer::ok(Json{{"id", "c9"},
                                                  {"channelSonId", "s9"},
                                                  {"defaultChannel", "s 9"},
                                                  {"name", "新"},
                                                  {"icon", nullptr},
                                                  {"isJoin", true}}));
    page->join();
    ASSERT_TRUE(waitUntil([&] { return !navigator->visits.empty(); }));
    EXPECT_EQ(navigator->visits.back().location, "/channel/c9/s%209");
    EXPECT_EQ(backend.count(kList), 2);
    EXPECT_EQ(backend.requestsTo(joinPath).back().rawQuery, QString());
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_FALSE(page->isJoining());

    // Closed without a created server: no further reload.
    QPointer<JoinChannelDialog> alive(dialog);
    dialog->closeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return alive.isNull() && host->topModal() == nullptr; }));
    QTest::qWait(20);
    EXPECT_EQ(backend.count(kList), 2);
}

} // namespace
