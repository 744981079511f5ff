// The conversation page: its header, the paged history, pushes, the open conversation and the
// send; and the group member panel beside it.
#include "conversation_fixture.h"
#include "foundation/main_window.h"
#include "friend_fixture.h"
#include "models/chat/chat_message_content.h"
#include "pages/friend/session_item_page.h"
#include "services/websocket_service.h"
#include "services/window_service.h"
#include "utils/session_item_service.h"
#include "widgets/chat/chat_history_model.h"
#include "widgets/chat/chat_skeleton.h"
#include "widgets/chat/chat_widget.h"
#include "widgets/friend/group_right_panel.h"
#include "widgets/friend/member_toggle_button.h"
#include "widgets/friend/paged_rows_model.h"

#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace orvo;
using test::FakeAnswer;
using test::runTask;

namespace {

Json recordJson(const std::string& id, const std::string& sessionId, const std::string& text = "你好") {
    return Json{{"id", id},
                {"sessionId", sessionId},
                {"content", dumpJsonText(Json::array({Json{{"insert", text + "\n"}}}))},
                {"type", "text"},
                {"createTime", "2024-05-01T10:00:00"},
                {"user", {{"id", "u2"}, {"nickname", "阿杰"}, {"headPortrait", nullptr}}}};
}

// Records `first` down to `first - count + 1` (newest first) of conversation `sessionId`.
Json recordsPage(const std::string& sessionId, int first, int count, bool more) {
    Json list = Json::array();
    for (int i = first; i > first - count; --i)
        list.push_back(recordJson("m" + std::to_string(i), sessionId));
    return Json{{"list", list}, {"isNested", more}, {"totalPages", 9}};
}

FriendSession conversation(const QString& id, const QString& type = QStringLiteral("friend")) {
    FriendSession s;
    s.id = id;
    s.type = type;
    s.title = QStringLiteral("阿杰");
    s.userId = QStringLiteral("u2");
    return s;
}

QStringList ids(const SessionItemPage& page) {
    QStringList out;
    for (const ChatMessage& m : page.messages())
        out << m.id();
    return out;
}

class ConversationPageTest : public test::FriendFixture {
protected:
    ConversationPageTest() {
        test::provideConversationCache(ctx, "7");
        push = &ctx->provide<WebSocketService>(std::make_unique<WebSocketService>(ctx.context()));
        ctx->provide<SessionItemService>(std::make_unique<SessionItemService>(*api));
        windows = &ctx->provide<WindowService>(std::make_unique<WindowService>(ctx.context()));
        mainWindow = &windows->initializeMainWindow(true);
        backend.setAnswer("/friendSession/markRead/s1", FakeAnswer::okWithoutBody());
    }

    SessionItemPage* open(const QString& id, const QVariant& extra = {}) {
        SessionItemPage* page = show(new SessionItemPage(id, extra));
        QCoreApplication::processEvents(); // the first frame
        return page;
    }
    bool showsSkeleton(const SessionItemPage& page) const {
        return page.chatSkeleton()->isVisibleTo(const_cast<SessionItemPage*>(&page));
    }

    WebSocketService* push = nullptr;
    WindowService* windows = nullptr;
    MainWindow* mainWindow = nullptr;
};

TEST_F(ConversationPageTest, HeaderAtOnceWithTheExtraElseOnlyOnceFetched) {
    backend.setAnswer("/friendRecord/getFriendRecord",
                      FakeAnswer::ok(recordsPage("s1", 60, 50, true)).heldBack());
    SessionItemPage* page = open("s1", QVariant::fromValue(conversation("s1")));
    EXPECT_TRUE(page->content()->isVisible());
    EXPECT_EQ(page->titleLabel()->text(), "阿杰");
    EXPECT_TRUE(showsSkeleton(*page)) << "the skeleton until page 1 arrives";
    EXPECT_FALSE(page->privateBox()->isVisible()) << "a friend conversation has no private box";
    EXPECT_FALSE(page->groupActions()->isVisible());
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    backend.releaseHeld();
    ASSERT_TRUE(test::waitUntil([&] { return page->messages().size() == 50; }));
    EXPECT_FALSE(showsSkeleton(*page));
    EXPECT_EQ(page->messages().first().id(), "m60") << "newest first";
    EXPECT_TRUE(page->chat()->historyModel()->hasMore());
    EXPECT_EQ(backend.last().queryValue("currentPage"), "1");
    EXPECT_EQ(backend.last().queryValue("sessionId"), "s1");
    EXPECT_EQ(page->chat()->historyModel()->chatBegin()->subtitle, "这是您与 阿杰 的聊天记录");

    Json item = conversation("s2", "private").toJson();
    backend.setAnswer("/friendSession/getSessionItem/s2", FakeAnswer::ok(item).heldBack());
    backend.setAnswer("/friendRecord/getFriendRecord", FakeAnswer::ok(recordsPage("s2", 3, 3, false)));
    SessionItemPage* byId = open("s2");
    EXPECT_FALSE(byId->content()->isVisible()) << "nothing is drawn until the conversation is known";
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    backend.releaseHeld();
    ASSERT_TRUE(test::waitUntil([&] { return byId->messages().size() == 3; }));
    EXPECT_TRUE(byId->content()->isVisible());
    EXPECT_TRUE(byId->privateBox()->isVisible());
    EXPECT_FALSE(byId->chat()->historyModel()->hasMore());
}

TEST_F(ConversationPageTest, PushesInsertFirstAndMarkReadOnlyWhileTheWindowIsVisible) {
    backend.setAnswer("/friendRecord/getFriendRecord", FakeAnswer::ok(recordsPage("s1", 2, 2, false)));
    SessionItemPage* page = open("s1", QVariant::fromValue(conversation("s1")));
    ASSERT_TRUE(test::waitUntil([&] { return page->messages().size() == 2; }));
    EXPECT_EQ(unread->currentSession(), std::optional<QString>("s1"));

    push->dispatch("chat_new_msg", recordJson("x", "s9"));
    EXPECT_EQ(ids(*page), QStringList({"m2", "m1"})) << "another conversation's message";

    unread->batchUpdateUnread({{"s1", 3}});
    push->dispatch("chat_new_msg", recordJson("h", "s1"));
    EXPECT_EQ(ids(*page).first(), "h") << "inserted while the window is hidden";
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count("/friendSession/markRead/s1"), 0);
    EXPECT_EQ(unread->getSessionUnread("s1"), 3);

    mainWindow->show();
    Json numericId = recordJson("v", "s1");
    numericId["id"] = "h"; // the same record id twice: both are shown
    push->dispatch("chat_new_msg", numericId);
    EXPECT_EQ(ids(*page), QStringList({"h", "h", "m2", "m1"}));
    EXPECT_EQ(unread->getSessionUnread("s1"), 0);
    ASSERT_TRUE(test::waitUntil([&] { return backend.count("/friendSession/markRead/s1") == 1; }));

    test::DiagCapture lines;
    Json broken = recordJson("b", "s1");
    broken.erase("user");
    push->dispatch("chat_new_msg", broken);
    EXPECT_EQ(page->messages().size(), 4u) << "a record that does not convert is dropped";
    EXPECT_TRUE(lines.contains("处理WebSocket新消息失败: "));
}

TEST_F(ConversationPageTest, UpdatePushReplacesTheConversation) {
    backend.setAnswer("/friendRecord/getFriendRecord", FakeAnswer::ok(recordsPage("s1", 1, 1, false)));
    SessionItemPage* page = open("s1", QVariant::fromValue(conversation("s1", "private")));
    ASSERT_TRUE(test::waitUntil([&] { return page->messages().size() == 1; }));
    EXPECT_TRUE(page->privateBox()->isVisible());

    Json now = conversation("s1", "friend").toJson();
    now["title"] = "阿杰（好友）";
    backend.setAnswer("/friendSession/getSessionItem/s1", FakeAnswer::ok(now));
    push->dispatch("chat_update_session", Json{{"sessionId", "s1"}});
    ASSERT_TRUE(test::waitUntil([&] { return page->titleLabel()->text() == "阿杰（好友）"; }));
    EXPECT_FALSE(page->privateBox()->isVisible());
    EXPECT_EQ(page->messages().size(), 1u) << "the messages stay";
}

TEST_F(ConversationPageTest, AFailedLaterPageIsAskedForAgain) {
    backend.enqueue("/friendRecord/getFriendRecord", FakeAnswer::ok(recordsPage("s1", 100, 50, true)));
    backend.enqueue("/friendRecord/getFriendRecord", FakeAnswer::envelope(500, "服务器繁忙"));
    backend.enqueue("/friendRecord/getFriendRecord", FakeAnswer::ok(recordsPage("s1", 50, 50, false)));
    SessionItemPage* page = open("s1", QVariant::fromValue(conversation("s1")));
    ASSERT_TRUE(test::waitUntil([&] { return page->messages().size() == 50; }));

    emit page->chat()->loadMoreRequested();
    EXPECT_TRUE(page->chat()->isLoading());
    ASSERT_TRUE(test::waitUntil([&] {
        return backend.count("/friendRecord/getFriendRecord") == 2 && !page->loader().isLoadingMore();
    }));
    EXPECT_FALSE(page->chat()->isLoading()) << "the paging indicator goes after a failure";
    EXPECT_EQ(page->messages().size(), 50u);

    emit page->chat()->loadMoreRequested();
    ASSERT_TRUE(test::waitUntil([&] { return page->messages().size() == 100; }));
    EXPECT_EQ(backend.last().queryValue("currentPage"), "2") << "the same page again";
    EXPECT_EQ(page->messages().last().id(), "m1") << "older messages go last";

    emit page->chat()->loadMoreRequested();
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count("/friendRecord/getFriendRecord"), 3) << "no more pages: nothing asked";
}

TEST_F(ConversationPageTest, AReplacingPageKeepsItsConversationCurrent) {
    backend.setAnswer("/friendRecord/getFriendRecord", FakeAnswer::ok(recordsPage("s1", 1, 1, false)));
    auto* a = open("a", QVariant::fromValue(conversation("a")));
    auto* b = open("b", QVariant::fromValue(conversation("b")));
    EXPECT_EQ(unread->currentSession(), std::optional<QString>("b"));
    delete a;
    EXPECT_EQ(unread->currentSession(), std::optional<QString>("b"));
    delete b;
    EXPECT_EQ(unread->currentSession(), std::nullopt);
}

TEST_F(ConversationPageTest, ASendShowsAtOnceAndEndsInItsUpdate) {
    backend.setAnswer("/friendRecord/getFriendRecord", FakeAnswer::ok(recordsPage("s1", 1, 1, false)));
    backend.setAnswer("/friendRecord/doSend", FakeAnswer::okWithoutBody().heldBack());
    SessionItemPage* page = open("s1", QVariant::fromValue(conversation("s1")));
    ASSERT_TRUE(test::waitUntil([&] { return page->messages().size() == 1; }));

    page->sendMessage(Json::array({Json{{"insert", "在吗\n"}}}));
    ASSERT_EQ(page->messages().size(), 2u);
    EXPECT_TRUE(page->messages().first().loading());
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    const Json sent = backend.requestsTo("/friendRecord/doSend").front().json();
    EXPECT_EQ(sent.at("sessionId"), "s1");
    EXPECT_EQ(sent.at("type"), "text");
    backend.releaseHeld();
    ASSERT_TRUE(test::waitUntil([&] { return !page->messages().first().loading(); }));
    EXPECT_EQ(page->messages().size(), 2u) << "the update replaces the local copy";
    EXPECT_TRUE(page->messages().first().errorMsg().isEmpty());
}

TEST_F(ConversationPageTest, APushBurstIsAddedOnceAtTheBottomWithoutRegrouping) {
    backend.setAnswer("/friendRecord/getFriendRecord", FakeAnswer::ok(recordsPage("s1", 50, 50, true)));
    SessionItemPage* page = open("s1", QVariant::fromValue(conversation("s1")));
    ASSERT_TRUE(test::waitUntil([&] { return page->chat()->historyModel()->messages().size() == 50; }));
    QSignalSpy inserted(page->chat()->historyModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(page->chat()->historyModel(), &QAbstractItemModel::rowsRemoved);
    for (int i = 0; i < 1000; ++i)
        push->dispatch("chat_new_msg", recordJson("p" + std::to_string(i), "s1"));
    EXPECT_EQ(page->messages().size(), 1050u);
    EXPECT_EQ(page->messages().first().id(), "p999");
    QCoreApplication::processEvents();
    EXPECT_EQ(inserted.size(), 1) << "the burst of one turn is added once";
    EXPECT_EQ(removed.size(), 0);
    EXPECT_EQ(page->chat()->historyModel()->messages().size(), 1050);
    EXPECT_EQ(page->chat()->historyModel()->messages().first().id(), "p999");
}

// Three messages sent in a row make one group; each fails, whatever its place in the group,
// and the view holds its sending state and then its failure from the moment each changes.
TEST_F(ConversationPageTest, AFailedSendShowsInEachPlaceOfItsGroup) {
    backend.setAnswer("/friendRecord/getFriendRecord", FakeAnswer::ok(recordsPage("s1", 1, 1, false)));
    backend.setAnswer("/friendRecord/doSend",
                      FakeAnswer::envelope(500, QStringLiteral("服务器开小差了")).heldBack());
    SessionItemPage* page = open("s1", QVariant::fromValue(conversation("s1")));
    ASSERT_TRUE(test::waitUntil([&] { return page->messages().size() == 1; }));
    for (const char* text : {"一\n", "二\n", "三\n"}) {
        page->sendMessage(Json::array({Json{{"insert", text}}}));
        QTest::qWait(2); // the local ids are the time in milliseconds
    }
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 3; }));
    QCoreApplication::processEvents();
    const ChatHistoryModel& model = *page->chat()->historyModel();
    auto rowsOf = [&](const QString& id) {
        QList<ChatRow> rows;
        for (int i = 0; i < model.rowCount(); ++i)
            if (model.row(i).message && model.row(i).message->id() == id)
                rows << model.row(i);
        return rows;
    };
    const QList<ChatMessage> sent = page->messages().mid(0, 3);
    ASSERT_EQ(rowsOf(sent[2].id()).first().kind, ChatRowKind::GroupHead) << "the first of the group";
    for (const ChatMessage& m : sent)
        EXPECT_TRUE(rowsOf(m.id()).first().message->loading());
    backend.releaseHeld();
    ASSERT_TRUE(test::waitUntil([&] {
        return std::all_of(sent.begin(), sent.end(),
                           [&](const ChatMessage& m) { return !rowsOf(m.id()).first().message->loading(); });
    }));
    for (const ChatMessage& m : sent) {
        const ChatRow row = rowsOf(m.id()).first();
        EXPECT_EQ(row.message->errorMsg(), QStringLiteral("服务器开小差了"));
    }
    EXPECT_EQ(page->messages().size(), 4u);
}

TEST_F(ConversationPageTest, GroupsShowTheMemberPanelWhichTheToggleDiscards) {
    backend.setAnswer("/friendRecord/getFriendRecord", FakeAnswer::ok(recordsPage("g", 1, 1, false)));
    backend.setAnswer("/friendSession/getGroupUsers",
                      FakeAnswer::ok(Json{{"list", Json::array()}, {"isNested", false}}));
    SessionItemPage* page = open("g", QVariant::fromValue(conversation("g", "group")));
    ASSERT_NE(page->memberPanel(), nullptr);
    EXPECT_TRUE(page->groupActions()->isVisible());
    EXPECT_EQ(page->memberToggle()->shownIcon(), AccountIcon::Group);
    QPointer<GroupRightPanel> panel = page->memberPanel();
    page->toggleRightPanel();
    EXPECT_TRUE(panel.isNull());
    EXPECT_EQ(page->memberToggle()->shownIcon(), AccountIcon::GroupOutline);
    page->toggleRightPanel();
    ASSERT_NE(page->memberPanel(), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return backend.count("/friendSession/getGroupUsers") == 2; }));
    EXPECT_EQ(backend.last().queryValue("currentPage"), "1") << "shown again: from page 1";
}

Json membersPage(int first, int count, bool more) {
    Json list = Json::array();
    for (int i = first; i < first + count; ++i)
        list.push_back(Json{{"userId", std::to_string(i)},
                            {"nickname", "成员" + std::to_string(i)},
                            {"nicknameCode", "成员#" + std::to_string(i)},
                            {"online", i % 2 == 0}});
    return Json{{"list", list}, {"isNested", more}, {"totalPages", 3}};
}

class GroupPanelTest : public test::FriendFixture {
protected:
    GroupRightPanel* open() {
        auto* panel = show(new GroupRightPanel(conversation("g", "group"), *api));
        return panel;
    }
};

TEST_F(GroupPanelTest, AnUnderFilledFirstPageAsksForTheNext) {
    backend.enqueue("/friendSession/getGroupUsers", FakeAnswer::ok(membersPage(1, 3, true)));
    backend.enqueue("/friendSession/getGroupUsers", FakeAnswer::ok(membersPage(4, 3, false)));
    GroupRightPanel* panel = open();
    EXPECT_TRUE(panel->rows()->hasProgressRow()) << "the progress row while page 1 loads";
    ASSERT_TRUE(test::waitUntil([&] { return panel->members().size() == 6; }));
    EXPECT_FALSE(panel->rows()->hasProgressRow());
    EXPECT_EQ(backend.last().queryValue("currentPage"), "2");
    EXPECT_EQ(backend.last().queryValue("pageSize"), "20");
    EXPECT_EQ(backend.last().queryValue("sessionId"), "g");
}

TEST_F(GroupPanelTest, AFailureKeepsTheRowsAndRefreshWaitsForItsPage) {
    backend.enqueue("/friendSession/getGroupUsers", FakeAnswer::ok(membersPage(1, 20, true)));
    backend.enqueue("/friendSession/getGroupUsers", FakeAnswer::envelope(500, "服务器繁忙"));
    GroupRightPanel* panel = open();
    panel->resize(250, 300);
    ASSERT_TRUE(test::waitUntil([&] { return panel->members().size() == 20; }));
    QScrollBar* bar = panel->list()->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_TRUE(test::waitUntil([&] {
        return backend.count("/friendSession/getGroupUsers") == 2 && !panel->loader().isLoadingMore();
    }));
    EXPECT_EQ(panel->members().size(), 20u);
    EXPECT_TRUE(panel->rows()->hasProgressRow());

    backend.enqueue("/friendSession/getGroupUsers", FakeAnswer::ok(membersPage(1, 21, false)).heldBack());
    QCoro::Task<> refreshing = panel->refresh();
    runTask(panel->refresh()); // while the request runs: at once, nothing asked
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(backend.count("/friendSession/getGroupUsers"), 3);
    backend.releaseHeld();
    runTask(std::move(refreshing));
    EXPECT_EQ(panel->members().size(), 21u);
    EXPECT_FALSE(panel->rows()->hasProgressRow());
}

} // namespace
