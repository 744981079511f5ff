// The friend picker of the invitation dialogs: paging by full pages, the search rule, and the
// buttons as the host's two sets make them.
#include "friend_fixture.h"
#include "utils/paged_loader.h"
#include "widgets/friend/search_field.h"
#include "widgets/user/friend_list.h"

#include <QLineEdit>
#include <QListView>
#include <QScrollBar>

using namespace orvo;
using test::FakeAnswer;
using test::waitUntil;

namespace {

const QString kFriends = QStringLiteral("/friendRelation/friendPage");

class FriendListTest : public test::FriendFixture {
protected:
    FriendList* open() {
        auto* list =
            show(new FriendList(invited, sending, [this](const FriendInfo& f) { pressed << f.sessionId; }));
        return list;
    }
    static bool idle(FriendList* list) {
        return list->loader().hasLoaded() && !list->loader().isFirstLoading() &&
               !list->loader().isLoadingMore();
    }
    QSet<QString> invited;
    QSet<QString> sending;
    QStringList pressed;
};

} // namespace

TEST_F(FriendListTest, PagesGoOnWhileTheyComeBackFull) {
    struct Case {
        const char* what;
        int first;
        int expectedRequests; // after scrolling to the end once
    } cases[] = {{"a full page of 20", 20, 2}, {"19", 19, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend.clearLog();
        backend.clearScripts();
        backend.enqueue(kFriends, FakeAnswer::ok(test::page(test::friendList(0, c.first), true)));
        backend.setAnswer(kFriends, FakeAnswer::ok(test::page(Json::array(), false)));
        FriendList* list = open();
        EXPECT_TRUE(list->showsSkeleton());
        ASSERT_TRUE(waitUntil([&] { return idle(list); }));
        EXPECT_FALSE(list->showsSkeleton());
        EXPECT_EQ(list->friends().size(), c.first);
        EXPECT_EQ(backend.requestsTo(kFriends).front().rawQuery, "currentPage=1&pageSize=20");
        list->loader().onScroll(1000, 1000);
        ASSERT_TRUE(waitUntil([&] { return idle(list) && test::allAnswersHandled(ctx.context()); }));
        EXPECT_EQ(backend.count(kFriends), c.expectedRequests);
        EXPECT_FALSE(list->loader().hasMore());
        list->loader().onScroll(1000, 1000); // nothing more
        EXPECT_EQ(backend.count(kFriends), c.expectedRequests);
        delete list;
    }
}

TEST_F(FriendListTest, ASearchDuringALoadRunsAfterItAndOlderAnswersGo) {
    backend.enqueue(kFriends, FakeAnswer::ok(test::page(test::friendList(0, 3), false)).heldBack());
    backend.setAnswer(kFriends, FakeAnswer::ok(test::page(test::friendList(100, 1), false)));
    FriendList* list = open();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    list->searchField()->lineEdit()->setText(QStringLiteral("  ab "));
    ASSERT_TRUE(waitUntil([&] { return list->loader().keyword() == "ab"; }));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return backend.count(kFriends) == 2 && idle(list); }));
    EXPECT_EQ(backend.requestsTo(kFriends).back().queryValue("keyword"), "ab");
    ASSERT_EQ(list->friends().size(), 1);
    EXPECT_EQ(list->friends().front().userId, "u100");

    // Emptied: page 1 without a keyword.
    list->searchField()->lineEdit()->setText(QString());
    ASSERT_TRUE(waitUntil([&] { return backend.count(kFriends) == 3 && idle(list); }));
    EXPECT_FALSE(backend.requestsTo(kFriends).back().query.hasQueryItem("keyword"));
}

TEST(FriendListTag, ShowsTheTagOnceWhetherTheCodeCarriesTheNameOrNot) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("星辰之海#5398"), QStringLiteral("#5398")},
        {QStringLiteral("5398"), QStringLiteral("#5398")},
        {QStringLiteral("a#b#7"), QStringLiteral("#7")},
        {QString(), QStringLiteral("#")},
    };
    for (const auto& [code, shown] : cases) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(FriendList::tagText(code), shown);
    }
}

TEST_F(FriendListTest, ButtonsFollowTheHostsSets) {
    backend.setAnswer(kFriends, FakeAnswer::ok(test::page(test::friendList(0, 3), false)));
    FriendList* list = open();
    ASSERT_TRUE(waitUntil([&] { return idle(list); }));
    invited = {"s-u0"};
    sending = {"s-u0", "s-u1"};
    list->refreshButtons();
    const auto& f = list->friends();
    struct Case {
        int row;
        const char* label;
        bool active;
        bool busy;
    } cases[] = {{0, "已邀请", false, true}, {1, "邀请", false, true}, {2, "邀请", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(list->buttonLabel(f[c.row]), QString::fromUtf8(c.label));
        EXPECT_EQ(list->isButtonActive(f[c.row]), c.active);
        EXPECT_EQ(list->isButtonBusy(f[c.row]), c.busy);
        list->pressButton(c.row);
    }
    EXPECT_EQ(pressed, QStringList{"s-u2"});
    ASSERT_FALSE(list->buttonRect(2).isEmpty());
    EXPECT_TRUE(list->listView()->viewport()->rect().contains(list->buttonRect(2)));
}

TEST_F(FriendListTest, ClosingWithinTheSearchPauseSendsNothing) {
    backend.setAnswer(kFriends, FakeAnswer::ok(test::page(Json::array(), false)));
    FriendList* list = open();
    ASSERT_TRUE(waitUntil([&] { return idle(list); }));
    EXPECT_TRUE(list->showsEmpty());
    list->searchField()->lineEdit()->setText(QStringLiteral("ab"));
    delete list;
    QTimer settle;
    settle.setSingleShot(true);
    settle.start(FriendList::kSearchDelayMs + 100);
    ASSERT_TRUE(waitUntil([&] { return !settle.isActive(); }));
    EXPECT_EQ(backend.count(kFriends), 1);
}
