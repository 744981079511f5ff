// The channel page: loading, selecting, pushes, the tree menus with their actions, and drops.
#include "channel_page_fixture.h"
#include "pages/channel/channel_item_with_actions.h"
#include "pages/channel/channel_page.h"
#include "pages/channel/channel_sidebar.h"
#include "pages/channel/texts.h"
#include "widgets/channel/channel_header.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/drag_list/custom_drag_and_drop_list_expansion.h"
#include "widgets/drag_list/drag_and_drop_lists.h"

using namespace orvo;
using namespace orvo::test;

namespace t = channel_texts;
namespace pt = channel_page_texts;

namespace {

class ChannelPageTest : public ChannelUiTest {
protected:
    ChannelPage* open(const QString& channelId, std::optional<QString> sub = QStringLiteral("s1")) {
        navigator->location = "/channel/" + channelId + "/" + sub.value_or("");
        page = new ChannelPage(channelId, sub, new QWidget, root.get());
        page->setGeometry(0, 0, 1000, 700);
        page->show();
        return page;
    }
    // Opened and loaded from the backend.
    ChannelPage* openLoaded(const Channel& channel, const Json& permission,
                            std::optional<QString> sub = "s1") {
        serve(channel, permission);
        const int before = backend.count("/channel/getChannel/" + channel.id);
        open(channel.id, std::move(sub));
        EXPECT_TRUE(waitUntil(
            [&] { return backend.count("/channel/getChannel/" + channel.id) > before && settled(); }));
        QApplication::processEvents();
        return page;
    }
    QStringList rowIds() const {
        QStringList ids;
        for (const ChannelGroup& g : *page->channel()->channelGroups)
            for (const ChannelSon& s : g.channelSons)
                ids << g.id + ":" + s.id;
        return ids;
    }
    QWidget* sectionOf(int index) const { return page->tree()->sectionWidget(index); }

    ChannelPage* page = nullptr;
};

TEST_F(ChannelPageTest, ShowsTheCachedCopyFirstThenTheServersAndNothingWhenTheServerHasNone) {
    Channel cached = demoChannel();
    cached.name = QStringLiteral("缓存的名字");
    runTask(repository->saveChannel(cached));
    Channel fresh = demoChannel();
    fresh.background = QStringLiteral("http://127.0.0.1:1/b.png");
    backend.setAnswer("/channel/getChannelPermissions/c1", FakeAnswer::ok(powers({})));
    backend.setAnswer("/channel/getChannel/c1", FakeAnswer::ok(fresh.toJson()).heldBack());
    open("c1");
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_FALSE(page->isLoading());
    EXPECT_EQ(page->header()->inputs().channelName, "缓存的名字");
    EXPECT_EQ(page->headerOpacity(), 1);
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return page->header()->inputs().channelName == "周末小队"; }));
    EXPECT_EQ(page->headerOpacity(), 0);
    EXPECT_TRUE(page->sidebar()->hasBanner());

    backend.setAnswer("/channel/getChannel/c1", FakeAnswer::okWithoutBody());
    runTask(page->initData());
    EXPECT_FALSE(page->channel().has_value());
    EXPECT_FALSE(page->isLoading());
    EXPECT_EQ(page->header()->inputs().channelName, "");
    EXPECT_TRUE(page->tree()->sections().empty());
}

TEST_F(ChannelPageTest, LeavingAServerMidLoadNeverShowsItsData) {
    Channel first = demoChannel("c1");
    first.isMuted = true;
    backend.setAnswer("/channel/getChannelPermissions/c1", FakeAnswer::ok(powers({})));
    backend.setAnswer("/channel/getChannel/c1", FakeAnswer::ok(first.toJson()).heldBack());
    open("c1");
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    delete page; // the route went to another server
    serve(demoChannel("c2"), powers({}));
    open("c2");
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return settled() && page->channel().has_value(); }));
    EXPECT_EQ(page->channel()->id, "c2");
    EXPECT_FALSE(unread->isChannelMuted("c1")) << "the first load handed nothing over";
}

TEST_F(ChannelPageTest, MembershipDecidesMenusHoverActionsAndDragging) {
    struct Case {
        const char* name;
        std::optional<bool> isExist;
        bool member, drag;
    } cases[] = {
        {"joined", true, true, true},
        {"absent", std::nullopt, true, false},
        {"previewing", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Channel channel = demoChannel();
        channel.isExist = c.isExist;
        openLoaded(channel, powers(kAllPowers, {{"s1", {ChannelPermission::kCreateInvite}}}));
        EXPECT_EQ(page->isMember(), c.member);
        EXPECT_EQ(page->mayDrag(), c.drag);
        EXPECT_EQ(page->tree()->sections()[0]->sectionDraggable(), c.drag);
        EXPECT_EQ(page->header()->inputs().previewing, !c.member);
        ChannelItemWithActions* row = page->row("s1");
        ASSERT_TRUE(row);
        row->setHovered(true);
        EXPECT_EQ(row->editAction() != nullptr, c.member);
        rightClick(row);
        EXPECT_EQ(menu() != nullptr, c.member);
        if (menu())
            menu()->closeWith({});
        QApplication::processEvents();
        delete page;
    }
}

TEST_F(ChannelPageTest, AnEmptySubChannelOpensTheDefaultInPlaceOrSelectsNothing) {
    openLoaded(demoChannel(), powers({}), QString());
    EXPECT_EQ(navigator->replaced, QStringList{"/channel/c1/s1"});
    EXPECT_TRUE(navigator->visits.isEmpty());
    delete page;

    navigator->replaced.clear();
    Channel noDefault = demoChannel("c2");
    noDefault.defaultChannel.reset();
    openLoaded(noDefault, powers({}), QString());
    EXPECT_TRUE(navigator->replaced.isEmpty());
    EXPECT_FALSE(page->row("s1")->isSelected());
}

TEST_F(ChannelPageTest, MarksTheOpenSubChannelAtShowOnRouteChangeAndNotAfterAnotherPageTookOver) {
    openLoaded(demoChannel(), powers({}));
    EXPECT_EQ(unread->currentChannelId(), std::optional<QString>("c1"));
    EXPECT_EQ(unread->currentChannelSonId(), std::optional<QString>("s1"));
    page->setSubChannel(QStringLiteral("s3"));
    QApplication::processEvents();
    EXPECT_EQ(unread->currentChannelSonId(), std::optional<QString>("s3"));
    EXPECT_TRUE(page->row("s3")->isSelected());
    EXPECT_FALSE(page->row("s1")->isSelected());
    delete page;
    EXPECT_FALSE(unread->currentChannelId().has_value());

    openLoaded(demoChannel(), powers({}));
    unread->setCurrentChannel(QStringLiteral("c9"), QStringLiteral("x"));
    delete page;
    EXPECT_EQ(unread->currentChannelId(), std::optional<QString>("c9"));
}

TEST_F(ChannelPageTest, SelectingClearsOnTheServerThenGoesEvenWhenClearingFails) {
    openLoaded(demoChannel(), powers({}));
    runTask(page->handleChannelSelect("s3"));
    EXPECT_EQ(backend.last().json(), (Json{{"channelId", "c1"}, {"channelSonId", "s3"}}));
    EXPECT_EQ(navigator->visits.back(), "/channel/c1/s3");
    backend.setAnswer("/channelUnread/clearChannelSonUnread", FakeAnswer::envelope(500, "坏了"));
    runTask(page->handleChannelSelect("s 2"));
    EXPECT_EQ(navigator->visits.back(), "/channel/c1/s%202");
    EXPECT_TRUE(diag.contains(pt::kClearFailed));
}

TEST_F(ChannelPageTest, PushesReloadOrUpdateOnlyTheirOwnServer) {
    openLoaded(demoChannel(), powers({}));
    const int loads = backend.count("/channel/getChannel/c1");
    page->onChannelExitPreview(Json{{"channelId", "c2"}});
    page->onChannelSonLastMessageUpdate(
        Json{{"channelId", "c2"}, {"channelSonId", "s1"}, {"lastMessage", "别的"}});
    page->onChannelSonLastMessageUpdate(
        Json{{"channelId", "c1"}, {"channelSonId", "s1"}, {"lastMessage", 5}});
    QApplication::processEvents();
    EXPECT_EQ(backend.count("/channel/getChannel/c1"), loads);
    EXPECT_EQ(page->row("s1")->channelSon().lastMessage, std::optional<QString>("晚上见"));

    page->onChannelSonLastMessageUpdate(
        Json{{"channelId", "c1"}, {"channelSonId", "s3"}, {"lastMessage", "新消息"}});
    EXPECT_EQ(page->row("s3")->channelSon().lastMessage, std::optional<QString>("新消息"));
    EXPECT_TRUE(page->row("s3")->showsSubtitle());
    page->onChannelExitPreview(Json{{"channelId", "c1"}});
    EXPECT_TRUE(waitUntil([&] { return backend.count("/channel/getChannel/c1") == loads + 1 && settled(); }));
}

TEST_F(ChannelPageTest, RowsFollowTheUnreadProviderAndReloadsOpenEveryGroupAgain) {
    openLoaded(demoChannel(), powers({}));
    unread->updateChannelSonUnread("c1", "s3", 120);
    EXPECT_EQ(page->row("s3")->badgeText(), "99+");
    auto* section = static_cast<CustomDragAndDropListExpansion*>(page->tree()->sections()[1].get());
    section->tile()->toggle();
    EXPECT_EQ(page->expandedGroups().read("游戏"), std::optional<bool>(false));
    runTask(page->initData());
    EXPECT_EQ(page->expandedGroups().read("游戏"), std::optional<bool>(true));
}

TEST_F(ChannelPageTest, ARowRightClickOpensOnlyTheSubChannelMenuAndAGroupsOwnClickItsMenu) {
    openLoaded(demoChannel(), powers({}));
    rightClick(page->row("s1"));
    EXPECT_EQ(host->findChildren<ContextMenuPanel*>().size(), 1);
    // A member without powers still has mark-as-read and do-not-disturb in both menus.
    EXPECT_EQ(menuTexts(), (QStringList{t::kMarkRead, t::kMute}));
    menu()->closeWith({});
    QApplication::processEvents();
    rightClick(sectionOf(0));
    EXPECT_EQ(menuTexts(), (QStringList{t::kMarkRead, pt::kMuteServer}));
}

TEST_F(ChannelPageTest, MenusOfAPowerfulMemberAndWhatTheyOpen) {
    openLoaded(demoChannel(), powers(kAllPowers, {{"s1", {ChannelPermission::kCreateInvite}}}));
    page->showChannelContextMenu(page->channel()->channelGroups->at(0).channelSons[0], {10, 10});
    EXPECT_EQ(menuTexts(),
              (QStringList{t::kInvite, t::kEditChannel, t::kMarkRead, t::kMute, t::kDeleteChannel}));
    choose(t::kInvite);
    page->showGroupContextMenu("g2", {10, 10});
    EXPECT_EQ(menuTexts(), (QStringList{t::kMarkRead, t::kCreateGroup, pt::kEditGroup, t::kCreateChannel,
                                        pt::kMuteServer, t::kDeleteGroup}));
    choose(pt::kEditGroup);
    ASSERT_EQ(dialogs->calls.size(), 2u);
    EXPECT_EQ(dialogs->calls[0].arguments, (QStringList{"c1", "周末小队", "s1"}));
    EXPECT_EQ(dialogs->calls[1].arguments, (QStringList{"g2", "游戏", "c1", "s1"}));
}

TEST_F(ChannelPageTest, MutingTheServerClearsItsCountsEverywhereAndUnmutingChangesNone) {
    Channel channel = demoChannel();
    (*channel.channelGroups)[1].channelSons[0].unreadCount = 4;
    channel.unreadCount = 4;
    openLoaded(channel, powers({}));
    ASSERT_EQ(page->row("s3")->unreadCount(), 4);
    runTask(page->toggleMute());
    EXPECT_EQ(backend.requestsTo("/channelMute/setMute").back().json(), (Json{{"channelId", "c1"}}));
    EXPECT_EQ(backend.count("/channelUnread/clearChannelUnread"), 1);
    EXPECT_TRUE(unread->isChannelMuted("c1"));
    EXPECT_EQ(unread->getChannelUnread("c1"), 0);
    EXPECT_EQ(page->row("s3")->unreadCount(), 0);
    EXPECT_EQ(page->channel()->channelGroups->at(1).channelSons[0].unreadCount, 0);
    EXPECT_TRUE(page->isMuted());
    // The sub-channel's own flag is not the server's: its menu still offers muting it.
    page->showChannelContextMenu(page->channel()->channelGroups->at(1).channelSons[0], {1, 1});
    EXPECT_TRUE(menuTexts().contains(t::kMute));
    menu()->closeWith({});

    unread->updateChannelSonUnread("c1", "s3", 2);
    runTask(page->toggleMute());
    EXPECT_EQ(backend.count("/channelMute/cancelMute"), 1);
    EXPECT_FALSE(unread->isChannelMuted("c1"));
    EXPECT_EQ(page->row("s3")->unreadCount(), 2);

    backend.setAnswer("/channelMute/setMute", FakeAnswer::envelope(500, "不行"));
    runTask(page->toggleMute("s1"));
    EXPECT_TRUE(ctx.toasts().errors().back().startsWith(pt::kMuteFailedSet + pt::kMuteFailed));
    EXPECT_FALSE(page->isMuted("s1"));
}

TEST_F(ChannelPageTest, MarkingAGroupReadActsOnTheClickedGroupEvenWithTwoOfOneName) {
    Channel channel = demoChannel();
    (*channel.channelGroups)[1].name = QStringLiteral("闲聊");
    (*channel.channelGroups)[0].channelSons[1].unreadCount = 3;
    (*channel.channelGroups)[1].channelSons[0].unreadCount = 5;
    openLoaded(channel, powers(kAllPowers));
    runTask(page->markGroupAsRead("g2"));
    EXPECT_EQ(backend.requestsTo("/channelUnread/clearChannelSonUnread").back().json(),
              (Json{{"channelId", "c1"}, {"channelSonId", "s3"}}));
    EXPECT_EQ(unread->getChannelSonUnread("c1", "s3"), 0);
    EXPECT_EQ(unread->getChannelSonUnread("c1", "s2"), 3);
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success).back(),
              pt::kGroupReadStart + "\"闲聊\"" + pt::kGroupReadEnd);

    // Deleting the second of the two asks for and deletes that one.
    backend.setAnswer("/channelSonGroup/deleteGroup", FakeAnswer::ok("s1"));
    page->showGroupContextMenu("g2", {1, 1});
    choose(t::kDeleteGroup);
    auto* confirm = confirmDialog();
    ASSERT_TRUE(confirm);
    confirm->confirm();
    ASSERT_TRUE(waitUntil([&] { return !navigator->visits.isEmpty() && settled(); }));
    EXPECT_EQ(backend.requestsTo("/channelSonGroup/deleteGroup").back().json(),
              (Json{{"channelId", "c1"}, {"channelSonGroupId", "g2"}}));
    EXPECT_EQ(navigator->visits.back(), "/channel/c1/s1");
    EXPECT_GE(backend.count("/channel/getChannelList"), 1);
}

TEST_F(ChannelPageTest, DeletingTheOpenSubChannelGoesToTheNextOneOrStays) {
    struct Case {
        const char* name;
        FakeAnswer answer;
        QStringList visits;
    } cases[] = {
        {"next named", FakeAnswer::ok("s3"), {"/channel/c1/s3"}},
        {"none named", FakeAnswer::okWithoutBody(), {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigator->visits.clear();
        openLoaded(demoChannel(), powers(kAllPowers));
        backend.setAnswer("/channelSon/deleteChannelSon", c.answer);
        const int loads = backend.count("/channel/getChannel/c1");
        page->showChannelContextMenu(page->channel()->channelGroups->at(0).channelSons[0], {1, 1});
        choose(t::kDeleteChannel);
        auto* confirm = confirmDialog();
        ASSERT_TRUE(confirm);
        confirm->confirm();
        ASSERT_TRUE(waitUntil([&] { return backend.count("/channel/getChannel/c1") > loads && settled(); }));
        EXPECT_EQ(navigator->visits, c.visits);
        delete page;
        QApplication::processEvents();
    }
}

TEST_F(ChannelPageTest, ASettingsDeleteReloadsAndOpensTheNamedSubChannel) {
    openLoaded(demoChannel(), powers({ChannelPermission::kEditChannel}));
    page->row("s1")->setHovered(true);
    ASSERT_TRUE(page->row("s1")->editAction());
    page->showChannelContextMenu(page->channel()->channelGroups->at(0).channelSons[0], {1, 1});
    choose(t::kEditChannel);
    ASSERT_EQ(dialogs->calls.size(), 1u);
    EXPECT_EQ(dialogs->calls[0].arguments, (QStringList{"c1", "大厅", "s1"}));
    const int loads = backend.count("/channel/getChannel/c1");
    dialogs->calls[0].onDeleted(QStringLiteral("s3"));
    EXPECT_EQ(navigator->visits.back(), "/channel/c1/s3");
    EXPECT_TRUE(waitUntil([&] { return backend.count("/channel/getChannel/c1") > loads && settled(); }));
}

TEST_F(ChannelPageTest, DropsMoveTheCopyAndTwoQuickDropsAreSavedInOrder) {
    openLoaded(demoChannel(), powers(kAllPowers));
    backend.setAnswer("/channel/channelGroupSort", FakeAnswer::okWithoutBody().heldBack());
    // s1 from the first group to the end of the second; its own group id stays.
    page->tree()->dropItem(0, 0, 1, 1);
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(rowIds(), (QStringList{"g1:s2", "g2:s3", "g2:s1"}));
    const Json first = backend.last().json();
    EXPECT_EQ(first["channelId"], "c1");
    EXPECT_EQ(first["channelGroups"][1]["channelSons"][1]["id"], "s1");
    EXPECT_EQ(first["channelGroups"][1]["channelSons"][1]["groupId"], "g1");

    page->tree()->dropSection(1, 0);
    page->tree()->dropItem(1, 0, 0, 0); // s2 to the top of the group now first
    QApplication::processEvents();
    EXPECT_TRUE(page->isSavingSort());
    EXPECT_EQ(backend.count("/channel/channelGroupSort"), 1) << "the second waits for the first";
    backend.setAnswer("/channel/channelGroupSort", FakeAnswer::okWithoutBody());
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !page->isSavingSort() && settled(); }));
    ASSERT_EQ(backend.count("/channel/channelGroupSort"), 2);
    const Json latest = backend.last().json();
    EXPECT_EQ(latest["channelGroups"][0]["id"], "g2");
    EXPECT_EQ(latest["channelGroups"][0]["channelSons"][0]["id"], "s2");
    EXPECT_EQ(rowIds(), (QStringList{"g2:s2", "g2:s3", "g2:s1"}));
    EXPECT_TRUE(page->channel()->channelGroups->at(1).channelSons.isEmpty());
}

} // namespace
