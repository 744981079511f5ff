// The text channel page: its loads and their guard, sending and receiving, the member panel's
// remembered choice, the no-permission box and joining a previewed server.
#include "channel_page_fixture.h"
#include "pages/channel/text_channel_header.h"
#include "pages/channel/text_channel_page.h"
#include "pages/channel/text_channel_preview_banner.h"
#include "services/channel/member_list_service.h"
#include "services/websocket_service.h"
#include "utils/paged_loader.h"
#include "widgets/channel/member_list.h"
#include "widgets/chat/chat_edit.h"
#include "widgets/chat/chat_history_model.h"
#include "widgets/chat/chat_widget.h"
#include "widgets/form/app_button.h"

#include <QSignalSpy>

namespace orvo {
namespace {

using test::FakeAnswer;

Json detailJson(const char* id, const char* name, bool joined = true,
                std::optional<const char*> description = {}) {
    Json j = {{"id", id},
              {"channelId", "c1"},
              {"groupId", "g1"},
              {"name", name},
              {"type", "text"},
              {"maxNum", 0},
              {"channelName", "周末小队"},
              {"defaultWelcomeChannel", "s1"},
              {"isExist", joined},
              {"inviteId", "OVC1"}};
    if (description)
        j["description"] = *description;
    return j;
}

Json recordJson(const QString& id, const QString& son) {
    return Json{{"id", id},
                {"channelSonId", son},
                {"type", "text"},
                {"content", R"([{"insert":"你好\n"}])"},
                {"userId", "10002"},
                {"userNickname", "星辰大海"},
                {"createTime", "2026-12-20T10:00:00"}};
}

Json recordPage(const QString& son, int from, int count, bool more) {
    Json list = Json::array();
    for (int i = from; i < from + count; ++i)
        list.push_back(recordJson(QStringLiteral("%1-m%2").arg(son).arg(i), son));
    return Json{{"list", list}, {"isNested", more}};
}

class TextChannelPageTest : public test::ChannelUiTest {
protected:
    TextChannelPageTest() {
        ctx->provide<MemberListService>(std::make_unique<MemberListService>(ctx.preferences()));
        push = &ctx->provide<WebSocketService>(std::make_unique<WebSocketService>(ctx.context()));
        backend.setAnswer("/channelRole/getChannelRoles/c1", FakeAnswer::ok(Json::array()));
        backend.setAnswer(
            "/channelUser/getChannelUser",
            FakeAnswer::ok(
                Json{{"list", Json::array()}, {"isNested", false}, {"totalCount", 0}, {"totalPages", 0}}));
        backend.setAnswer("/channelSon/getChannelSon/c1/s1", FakeAnswer::ok(detailJson("s1", "大厅")));
        backend.setAnswer("/channelSon/getChannelSon/c1/s2",
                          FakeAnswer::ok(detailJson("s2", "开黑", true, "周五见")));
        backend.setHandler("/channelSonRecord/getChannelRecord", [](const test::FakeRequest& r) {
            const QString son = r.queryValue("subChannel");
            const int page = r.queryValue("currentPage").toInt();
            return FakeAnswer::ok(recordPage(son, (page - 1) * 50, page < 3 ? 50 : 10, page < 3));
        });
    }
    TextChannelPage* open(const QString& son = "s1") {
        auto* page = new TextChannelPage("c1", son, root.get());
        page->setGeometry(root->rect());
        page->show();
        return page;
    }
    bool ready(TextChannelPage* page) { return !page->showsPlaceholder() && settled(); }

    WebSocketService* push = nullptr;
};

TEST_F(TextChannelPageTest, OpensWithPlaceholderUntilDetailAndFirstPageThenClearsTheCount) {
    backend.enqueue("/channelSon/getChannelSon/c1/s1", FakeAnswer::ok(detailJson("s1", "大厅")).heldBack());
    unread->updateChannelSonUnread("c1", "s1", 4);
    TextChannelPage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return page->history().hasLoaded() && backend.heldCount() == 1; }));
    EXPECT_TRUE(page->showsPlaceholder()) << "the first page alone is not enough";
    backend.releaseHeld();
    ASSERT_TRUE(test::waitUntil([&] { return ready(page); }));
    EXPECT_EQ(page->messages().size(), 50);
    EXPECT_EQ(page->chatBegin()->subtitle, "这是您与 大厅 频道的开头");
    EXPECT_EQ(page->header()->name(), "大厅");
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.count("/channelUnread/clearChannelSonUnread") == 1 && settled(); }));
    EXPECT_EQ(backend.requestsTo("/channelUnread/clearChannelSonUnread").front().json(),
              Json({{"channelId", "c1"}, {"channelSonId", "s1"}}));
    EXPECT_EQ(unread->getChannelSonUnread("c1", "s1"), 0);
}

TEST_F(TextChannelPageTest, SwitchingDropsTheOldAnswersAndKeepsTheServersDraft) {
    backend.enqueue("/channelSonRecord/getChannelRecord",
                    FakeAnswer::ok(recordPage("s1", 0, 50, true)).heldBack());
    TextChannelPage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    TextChannelPage* const same = page;
    page->setChannel("c1", "s2");
    backend.releaseHeld();
    ASSERT_TRUE(test::waitUntil([&] { return ready(page) && page->detail() && page->detail()->id == "s2"; }));
    EXPECT_EQ(page, same);
    EXPECT_EQ(page->messages().front().id(), "s2-m0");
    EXPECT_EQ(page->chatBegin()->subtitle, "周五见");
    EXPECT_EQ(page->chat()->editor()->draftKey(), "c1");
    ASSERT_TRUE(test::waitUntil([&] { return backend.count("/channelUnread/clearChannelSonUnread") == 2; }));
}

TEST_F(TextChannelPageTest, PushedMessagesOfThisSubChannelOnly) {
    TextChannelPage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return ready(page); }));
    Json body = {{"channelSonId", "s1"},
                 {"id", "p1"},
                 {"type", "text"},
                 {"content", R"([{"insert":"来了\n"}])"},
                 {"createTime", "2026-12-27T10:00:00"},
                 {"user", {{"id", "10001"}, {"nickname", "tester"}}}};
    Json other = body;
    other["channelSonId"] = "s9";
    Json broken = body;
    broken.erase("createTime");
    push->dispatch("channel_new_msg", other);
    push->dispatch("channel_new_msg", broken);
    EXPECT_EQ(page->messages().front().id(), "s1-m0");
    push->dispatch("channel_new_msg", body);
    EXPECT_EQ(page->messages().front().id(), "p1");
    EXPECT_EQ(page->messages().front().senderName(), "tester");
    EXPECT_FALSE(page->messages().front().headPortrait());
}

TEST_F(TextChannelPageTest, APushBurstIsAddedOnceAtTheBottomWithoutRegrouping) {
    TextChannelPage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return ready(page); }));
    QCoreApplication::processEvents();
    const qsizetype before = page->chat()->historyModel()->messages().size();
    QSignalSpy inserted(page->chat()->historyModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(page->chat()->historyModel(), &QAbstractItemModel::rowsRemoved);
    for (int i = 0; i < 1000; ++i)
        push->dispatch("channel_new_msg",
                       Json{{"channelSonId", "s1"},
                            {"id", "p" + std::to_string(i)},
                            {"type", "text"},
                            {"content", R"([{"insert":"来了\n"}])"},
                            {"createTime", "2026-12-27T10:00:00"},
                            {"user", {{"id", std::to_string(i % 3)}, {"nickname", "tester"}}}});
    EXPECT_EQ(page->messages().front().id(), "p999");
    QCoreApplication::processEvents();
    EXPECT_EQ(inserted.size(), 1) << "the burst of one turn is added once";
    EXPECT_EQ(removed.size(), 0);
    EXPECT_EQ(page->chat()->historyModel()->messages().size(), before + 1000);
    EXPECT_EQ(page->chat()->historyModel()->messages().first().id(), "p999");
}

TEST_F(TextChannelPageTest, AFailedLaterPageIsAskedForAgain) {
    TextChannelPage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return ready(page); }));
    backend.enqueue("/channelSonRecord/getChannelRecord", FakeAnswer::envelope(500, "网络繁忙"));
    page->history().loadMore();
    ASSERT_TRUE(test::waitUntil([&] { return !page->history().isLoadingMore() && settled(); }));
    EXPECT_FALSE(page->chat()->isLoading()) << "no spinner left behind";
    page->history().loadMore();
    ASSERT_TRUE(test::waitUntil([&] { return page->messages().size() == 100 && settled(); }));
    const auto pages = backend.requestsTo("/channelSonRecord/getChannelRecord");
    EXPECT_EQ(pages.back().queryValue("currentPage"), "2");
}

TEST_F(TextChannelPageTest, MemberPanelChoiceIsPerServerAndRemembered) {
    TextChannelPage* page = open();
    EXPECT_TRUE(page->isMemberPanelShown()) << "never toggled: shown";
    page->toggleMemberList();
    EXPECT_FALSE(page->isMemberPanelShown());
    EXPECT_EQ(page->header()->toggleTooltip(), "展开成员列表");
    EXPECT_EQ(ctx.preferences().value("member_list_c1"), QVariant(false));
    // The list stays built while hidden.
    EXPECT_TRUE(page->memberList()->isVisible());
    delete page;

    // A restart: a fresh service over the same preferences.
    ctx->provide<MemberListService>(std::make_unique<MemberListService>(ctx.preferences()));
    page = open("s2");
    EXPECT_FALSE(page->isMemberPanelShown());
    ASSERT_TRUE(test::waitUntil([&] { return page->memberPanel()->width() == 0; }));
    EXPECT_TRUE(MemberListService(ctx.preferences()).getExpanded("c2"));
}

TEST_F(TextChannelPageTest, WritingNeedsThePower) {
    TextChannelPage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return ready(page); }));
    EXPECT_FALSE(page->canSend()) << "no permission loaded";
    backend.setAnswer("/channel/getChannelPermissions/c1",
                      FakeAnswer::ok(test::powers({}, {{"s2", {"add_message"}}})));
    test::runTask(channels->loadChannelPermission("c1"));
    EXPECT_FALSE(page->canSend()) << "the power of another sub-channel";
    backend.setAnswer("/channel/getChannelPermissions/c1",
                      FakeAnswer::ok(test::powers({}, {{"s1", {"add_message"}}})));
    test::runTask(channels->loadChannelPermission("c1"));
    EXPECT_TRUE(page->canSend());
}

TEST_F(TextChannelPageTest, PreviewBannerJoinsAndGoesAway) {
    backend.setAnswer("/channelSon/getChannelSon/c1/s1", FakeAnswer::ok(detailJson("s1", "大厅", false)));
    TextChannelPage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return ready(page); }));
    EXPECT_TRUE(page->previewBanner()->isVisible());
    page->previewBanner()->backButton()->click();
    EXPECT_EQ(navigator->location, "/hot-channel");

    backend.enqueue("/channelInvite/joinChannel/OVC1", FakeAnswer::envelope(500, "邀请已失效"));
    test::runTask(page->join());
    EXPECT_TRUE(page->previewBanner()->isVisible());
    EXPECT_TRUE(page->previewBanner()->joinButton()->isEnabled());

    backend.setAnswer("/channelInvite/joinChannel/OVC1", FakeAnswer::ok(Json{{"id", "c1"},
                                                                             {"channelSonId", "s1"},
                                                                             {"defaultChannel", "s1"},
                                                                             {"name", "周末小队"},
                                                                             {"isJoin", true}}));
    backend.setAnswer("/channelSon/getChannelSon/c1/s1", FakeAnswer::ok(detailJson("s1", "大厅", true)));
    test::runTask(page->join());
    EXPECT_EQ(backend.count("/channel/getChannelList"), 1) << "the joined servers reloaded";
    ASSERT_TRUE(test::waitUntil([&] { return page->detail() && page->detail()->isExist && settled(); }));
    EXPECT_FALSE(page->previewBanner()->isVisible());
}

} // namespace
} // namespace orvo
