// The conversation list of the friend shell: cache then server, pushes, opening and closing.
#include "api/friend/friend_session_api.h"
#include "conversation_fixture.h"
#include "friend_fixture.h"
#include "pages/friend/friend_page.h"
#include "widgets/friend/rename_group_dialog.h"
#include "widgets/friend/search_field.h"
#include "widgets/friend/skeleton_screen.h"

#include <QLineEdit>

#include <QListView>

using namespace orvo;
using test::FakeAnswer;
using test::runTask;

namespace {

Json sessionJson(const char* id, const char* title, int unread = 0, const char* type = "friend") {
    return Json{{"id", id}, {"type", type}, {"title", title}, {"unreadCount", unread}};
}

class ConversationListTest : public test::FriendFixture {
protected:
    ConversationListTest() {
        test::provideConversationCache(ctx, "7");
        cache = &ctx->get<FriendSessionRepository>();
        push = &ctx->provide<WebSocketService>(std::make_unique<WebSocketService>(ctx.context()));
        backend.setAnswer("/friendAsk/unreadCount", FakeAnswer::ok(Json{{"unreadCount", 2}}));
    }
    static QStringList ids(const FriendPage& page) {
        QStringList out;
        for (const FriendSession& s : page.sessions())
            out << s.id;
        return out;
    }
    FriendPage* open() { return show(new FriendPage(new QWidget)); }

    FriendSessionRepository* cache = nullptr;
    WebSocketService* push = nullptr;
};

TEST_F(ConversationListTest, CachedRowsFirstThenTheServerListWithItsCounts) {
    FriendSession cached;
    cached.id = "old";
    cached.type = "friend";
    cached.title = "旧会话";
    runTask(cache->saveSessions({cached}));
    unread->batchUpdateUnread({{"old", 4}});
    backend.setAnswer("/friendSession/getSessionList",
                      FakeAnswer::ok(Json::array({sessionJson("a", "甲", 3), sessionJson("b", "乙", 0)}))
                          .after(std::chrono::milliseconds(100)));

    FriendPage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return ids(*page) == QStringList{"old"}; }));
    EXPECT_FALSE(page->isLoading()) << "the skeleton goes once the cache is read";
    ASSERT_TRUE(test::waitUntil([&] { return ids(*page) == QStringList({"a", "b"}); }));
    EXPECT_EQ(unread->sessionCounts(), (QHash<QString, int>{{"a", 3}}));
    EXPECT_EQ(unread->friendRequestUnread(), 2);
}

TEST_F(ConversationListTest, PushesUpdateCreateAndDelete) {
    backend.setAnswer("/friendSession/getSessionList",
                      FakeAnswer::ok(Json::array({sessionJson("a", "甲"), sessionJson("b", "乙")})));
    FriendPage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return ids(*page).size() == 2; }));

    backend.setAnswer("/friendSession/getSessionItem/b", FakeAnswer::ok(sessionJson("b", "乙改名")));
    push->dispatch("chat_update_session", Json{{"sessionId", "b"}});
    ASSERT_TRUE(test::waitUntil([&] { return page->sessions().at(1).title == "乙改名"; }));
    EXPECT_EQ(ids(*page), QStringList({"a", "b"})) << "a listed conversation keeps its place";

    backend.setAnswer("/friendSession/getSessionItem/9",
                      FakeAnswer::ok(sessionJson("9", "新群", 0, "group")));
    test::DiagCapture lines;
    push->dispatch("chat_create_session", Json{{"id", 9}});
    ASSERT_TRUE(test::waitUntil([&] { return ids(*page).size() == 3; }));
    EXPECT_EQ(ids(*page).first(), "9") << "an id of any kind, as text; a new conversation goes first";
    EXPECT_TRUE(lines.contains("处理WebSocket会话创建消息: "));

    push->dispatch("chat_delete_session", Json{{"sessionId", "a"}});
    ASSERT_TRUE(test::waitUntil([&] { return ids(*page) == QStringList({"9", "b"}); }));
}

TEST_F(ConversationListTest, ASearchWithoutMatchSaysSoInPlaceOfTheList) {
    backend.setAnswer("/friendSession/getSessionList",
                      FakeAnswer::ok(Json::array({sessionJson("a", "甲队"), sessionJson("b", "乙队")})));
    FriendPage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return ids(*page).size() == 2; }));
    const struct {
        const char* typed;
        bool noMatch;
        int shownRows;
    } cases[] = {{"丙", true, 0}, {" 甲 ", false, 1}, {"队", false, 2}, {"", false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        page->searchField()->lineEdit()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(page->noMatch()->isVisible(), c.noMatch);
        EXPECT_EQ(page->list()->isVisible(), !c.noMatch);
        int shown = 0;
        for (int row = 0; row < 2; ++row)
            shown += page->list()->isRowHidden(row) ? 0 : 1;
        EXPECT_EQ(shown, c.shownRows);
    }
}

TEST_F(ConversationListTest, OpeningMarksReadOnlyWithUnreadAndStopsWhenThatFails) {
    backend.setAnswer("/friendSession/getSessionList",
                      FakeAnswer::ok(Json::array({sessionJson("a", "甲", 2), sessionJson("b", "乙")})));
    FriendPage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return unread->getSessionUnread("a") == 2; }));

    runTask(page->openSession("b"));
    EXPECT_EQ(backend.count("/friendSession/markRead/b"), 0);
    EXPECT_EQ(navigator->locations.last(), "/friend/session-item/b");

    backend.setAnswer("/friendSession/markRead/a", FakeAnswer::envelope(500, "失败"));
    runTask(page->openSession("a"));
    EXPECT_EQ(navigator->locations.size(), 1) << "a failed mark-read stays where it is";
    EXPECT_EQ(unread->getSessionUnread("a"), 2);

    backend.setAnswer("/friendSession/markRead/a", FakeAnswer::okWithoutBody());
    runTask(page->openSession("a"));
    EXPECT_EQ(navigator->locations.last(), "/friend/session-item/a");
    EXPECT_EQ(unread->getSessionUnread("a"), 0);
}

TEST_F(ConversationListTest, ClosingLeavesTheListAndTheCacheEvenWhenTheServerFails) {
    backend.setAnswer("/friendSession/getSessionList",
                      FakeAnswer::ok(Json::array({sessionJson("a", "甲"), sessionJson("b", "乙")})));
    FriendPage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return ids(*page).size() == 2; }));
    page->setSelectedSessionId("a");
    backend.setAnswer("/friendSession/closeSession/a", FakeAnswer::envelope(500, "失败"));
    EXPECT_ANY_THROW(runTask(page->closeSession("a")));
    EXPECT_EQ(ids(*page), QStringList({"b"}));
    QStringList cachedIds;
    for (const FriendSession& s : runTask(cache->getAllSessions()))
        cachedIds << s.id;
    EXPECT_EQ(cachedIds, QStringList({"b"}));
    EXPECT_TRUE(navigator->locations.isEmpty()) << "closing the open conversation does not navigate";
}

TEST_F(ConversationListTest, ExitAndCreateGroup) {
    backend.setAnswer(
        "/friendSession/getSessionList",
        FakeAnswer::ok(Json::array({sessionJson("g", "群", 0, "group"), sessionJson("b", "乙")})));
    FriendPage* page = open();
    ASSERT_TRUE(test::waitUntil([&] { return ids(*page).size() == 2; }));

    backend.setAnswer("/friendSession/createGroup", FakeAnswer::ok(sessionJson("b", "乙")));
    runTask(page->createGroup({"u1"}));
    EXPECT_EQ(ids(*page), QStringList({"g", "b"})) << "an existing conversation is not added twice";
    EXPECT_EQ(page->selectedSessionId(), "b");
    EXPECT_EQ(navigator->locations.last(), "/friend/session-item/b");

    backend.setAnswer("/friendSession/exitGroup/g", FakeAnswer::okWithoutBody());
    runTask(page->exitGroup("g"));
    EXPECT_EQ(ids(*page), QStringList({"b"}));
    EXPECT_EQ(navigator->locations.last(), "/friend/friend-info/online");
}

TEST_F(ConversationListTest, RenamingSavesTheTrimmedTitleAndIgnoresBlanks) {
    const RenameGroupDialog::Save save = [this](QString id, QString title) -> QCoro::Task<> {
        FriendSessionApi sessions(*api);
        QCoro::Task<> renaming = sessions.reviseGroupTitle(id, title);
        co_await std::move(renaming);
    };
    struct Case {
        const char* typed;
        bool fails;
        int requests;
        bool closes;
    };
    const Case cases[] = {
        {"   ", false, 0, false}, {"  周末群  ", true, 1, false}, {"  周末群  ", false, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.fails ? " failing" : ""));
        backend.clearLog();
        backend.setAnswer("/friendSession/reviseTitle",
                          c.fails ? FakeAnswer::envelope(500, "服务器繁忙") : FakeAnswer::okWithoutBody());
        QStringList changed;
        RenameGroupDialog* dialog = RenameGroupDialog::open(
            window.get(), "g", "旧群名", [&changed](const QString& title) { changed << title; }, save);
        ASSERT_NE(dialog, nullptr);
        QPointer<RenameGroupDialog> alive(dialog);
        dialog->field()->setText(QString::fromUtf8(c.typed));
        dialog->confirm();
        if (c.requests > 0) {
            ASSERT_TRUE(test::waitUntil([&] { return !alive || !alive->isSaving(); }));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(backend.count("/friendSession/reviseTitle"), c.requests);
        if (c.requests > 0) {
            EXPECT_EQ(backend.last().json().at("title"), "周末群");
        }
        EXPECT_EQ(host->topModal() == nullptr, c.closes);
        EXPECT_EQ(changed, c.closes ? QStringList{"周末群"} : QStringList{});
        if (!c.closes) {
            EXPECT_EQ(dialog->field()->text(), QString::fromUtf8(c.typed)) << "the typed text stays";
            EXPECT_TRUE(dialog->confirmButton()->isEnabled());
            dialog->closeWith();
        }
        flushDeletes();
    }
}

} // namespace
