#include "friend/friend_fixture.h"
#include "pages/friend/all_friend_page.h"
#include "pages/friend/online_friend_page.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/friend/friend_card.h"
#include "widgets/friend/friend_list_skeleton.h"
#include "widgets/friend/list_state_view.h"
#include "widgets/popup/rect_tooltip.h"
#include "widgets/pull_to_refresh.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace orvo;
using test::FakeAnswer;

namespace {

const QString kAll = QStringLiteral("/friendRelation/friendPage");
const QString kOnline = QStringLiteral("/friendRelation/friendOnlinePage");

constexpr int kMessage = int(FriendCardAction::Kind::Message);
constexpr int kDelete = int(FriendCardAction::Kind::Delete);

class FriendGridPageTest : public test::FriendFixture {
protected:
    template <class Page> Page* open() {
        auto* page = show(new Page(*api));
        EXPECT_TRUE(test::waitUntil([&] { return !page->loader().isFirstLoading(); }));
        return page;
    }
    static bool done(FriendGridPage* page) {
        return !page->loader().isFirstLoading() && !page->loader().isLoadingMore();
    }
};

} // namespace

TEST_F(FriendGridPageTest, TheTwoTabsDifferInRequestSubtitleDotAndEmptyState) {
    const Json friends = Json::array({test::friendJson("a", "甲", true), test::friendJson("b", "乙", false),
                                      test::friendJson("c", "丙", std::nullopt)});
    backend.setAnswer(kOnline, FakeAnswer::ok(test::page(friends, false)));
    backend.setAnswer(kAll, FakeAnswer::ok(test::page(friends, false)));
    const struct {
        bool online;
        QStringList subtitles;
        std::vector<std::optional<bool>> dots;
    } cases[] = {
        // The online page trusts the backend: every card reads "在线", whatever the record says.
        {true, {"在线", "在线", "在线"}, {true, true, true}},
        {false, {"在线", "离线", "离线"}, {true, false, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.online);
        FriendGridPage* page = c.online ? static_cast<FriendGridPage*>(open<OnlineFriendPage>())
                                        : static_cast<FriendGridPage*>(open<AllFriendPage>());
        EXPECT_EQ(page->shown(), FriendGridPage::Shown::Grid);
        ASSERT_EQ(page->friends().size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(page->subtitleOf(i), c.subtitles[i]);
            EXPECT_EQ(page->statusDotOf(i), c.dots[size_t(i)]);
        }
        delete page;
    }
    EXPECT_EQ(backend.count(kOnline), 1);
    EXPECT_EQ(backend.requestsTo(kAll).front().rawQuery, "currentPage=1&pageSize=50");

    backend.setAnswer(kOnline, FakeAnswer::ok(test::page(Json::array(), false)));
    backend.setAnswer(kAll, FakeAnswer::okWithoutBody());
    auto* online = open<OnlineFriendPage>();
    EXPECT_EQ(online->shown(), FriendGridPage::Shown::Empty);
    EXPECT_EQ(online->stateView()->title(), "当前没有在线好友");
    auto* all = open<AllFriendPage>();
    EXPECT_EQ(all->stateView()->title(), "您还没有添加任何好友");
}

TEST_F(FriendGridPageTest, ScrollingPagesOnWhileFullPagesCome) {
    backend.enqueue(
        kAll, FakeAnswer::ok(test::page(test::friendList(0, 50), true)).after(std::chrono::milliseconds(40)));
    auto* page = show(new AllFriendPage(*api));
    EXPECT_EQ(page->shown(), FriendGridPage::Shown::Skeleton);
    EXPECT_TRUE(page->skeleton()->isVisible());
    EXPECT_EQ(page->skeleton()->rows(), 4);
    // Scrolling to the end while the first page loads asks for nothing.
    page->loader().onScroll(0, 0);
    ASSERT_TRUE(test::waitUntil([&] { return done(page); }));
    EXPECT_EQ(backend.count(kAll), 1);
    EXPECT_EQ(page->shown(), FriendGridPage::Shown::Grid);

    // A later page of exactly 50 keeps paging on; an empty page ends it.
    backend.enqueue(kAll, FakeAnswer::ok(test::page(test::friendList(50, 50), false)));
    backend.enqueue(kAll, FakeAnswer::ok(test::page(Json::array(), false)));
    QScrollBar* bar = page->grid()->verticalScrollBar();
    bar->setValue(bar->maximum());
    EXPECT_TRUE(page->grid()->isLoadingMore());
    ASSERT_TRUE(test::waitUntil([&] { return done(page) && page->friends().size() == 100; }));
    EXPECT_TRUE(page->loader().hasMore());
    bar->setValue(bar->maximum());
    ASSERT_TRUE(test::waitUntil([&] { return done(page) && backend.count(kAll) == 3; }));
    EXPECT_FALSE(page->loader().hasMore());
    EXPECT_FALSE(page->grid()->isLoadingMore());
    const auto sent = backend.requestsTo(kAll);
    EXPECT_EQ(sent[1].queryValue("currentPage"), "2");
    EXPECT_EQ(sent[2].queryValue("currentPage"), "3");
    bar->setValue(0);
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count(kAll), 3);
}

TEST_F(FriendGridPageTest, AFailedFirstLoadOffersRetryAndAPullReloads) {
    backend.enqueue(kAll, FakeAnswer::envelope(500, QStringLiteral("服务器开小差了")));
    auto* page = open<AllFriendPage>();
    EXPECT_EQ(page->shown(), FriendGridPage::Shown::Error);
    EXPECT_TRUE(page->stateView()->showsRetry());
    EXPECT_EQ(page->stateView()->title(), "加载失败，请稍后重试");
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"服务器开小差了"});

    backend.setAnswer(kAll, FakeAnswer::ok(test::page(test::friendList(0, 3), false)));
    page->stateView()->retryButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return page->shown() == FriendGridPage::Shown::Grid; }));

    // A pull refreshes; the cards stay while it runs.
    backend.enqueue(
        kAll,
        FakeAnswer::ok(test::page(test::friendList(10, 2), false)).after(std::chrono::milliseconds(40)));
    emit page->pullToRefresh()->refreshRequested();
    EXPECT_TRUE(page->pullToRefresh()->isRefreshing());
    EXPECT_EQ(page->shown(), FriendGridPage::Shown::Grid);
    EXPECT_EQ(page->friends().size(), 3);
    ASSERT_TRUE(test::waitUntil([&] { return page->friends().size() == 2; }));
    EXPECT_FALSE(page->pullToRefresh()->isRefreshing());
}

TEST_F(FriendGridPageTest, MessageOpensTheConversationAndDeleteRemovesEveryEntryOfThatUser) {
    const Json friends = Json::array(
        {test::friendJson("a/b", "甲"), test::friendJson("x", "乙"), test::friendJson("a/b", "甲")});
    backend.setAnswer(kAll, FakeAnswer::ok(test::page(friends, false)));
    auto* page = open<AllFriendPage>();
    clickCardButton(page->grid(), 0, kMessage);
    EXPECT_EQ(navigator->locations, QStringList{"/friend/session-item/s-a%2Fb"});

    // A failed deletion keeps the list and the dialog, ready for another try.
    backend.enqueue("/friendRelation/deleteFriend/a/b",
                    FakeAnswer::envelope(500, QStringLiteral("删除失败")));
    clickCardButton(page->grid(), 0, kDelete);
    auto* dialog = topCard<ConfirmDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLabel*>("content")->text(), "确定要删除好友：甲 吗？");
    dialog->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isProcessing(); }));
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(page->friends().size(), 3);

    backend.enqueue("/friendRelation/deleteFriend/a/b", FakeAnswer::okWithoutBody());
    dialog->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return page->friends().size() == 1; }));
    EXPECT_EQ(page->friends().front().userId, "x");
    EXPECT_FALSE(host->topModal());
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"成功删除好友: 甲"});

    // Deleting the last friend shows the empty state; nothing reloads.
    backend.enqueue("/friendRelation/deleteFriend/x", FakeAnswer::okWithoutBody());
    clickCardButton(page->grid(), 0, kDelete);
    topCard<ConfirmDialog>()->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return page->shown() == FriendGridPage::Shown::Empty; }));
    EXPECT_EQ(backend.count(kAll), 1);
}

// The card buttons' hints come from the view's help events, below the button; the card itself
// and a scroll have none.
TEST_F(FriendGridPageTest, HelpEventsOverCardButtonsShowTheirHints) {
    backend.setAnswer(kAll, FakeAnswer::ok(test::page(Json::array({test::friendJson("a", "甲")}), false)));
    auto* page = open<AllFriendPage>();
    CardGridView* grid = page->grid();
    auto help = [grid](const QPoint& at) {
        QHelpEvent event(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(grid->viewport(), &event);
    };
    const QList<CardButton> buttons = grid->buttonsOf(0);
    ASSERT_EQ(buttons.size(), 2);
    const struct {
        QRect rect;
        QString hint;
    } cases[] = {{buttons[0].rect, "发送消息"}, {buttons[1].rect, "删除好友"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint.toStdString());
        help(c.rect.center());
        ASSERT_TRUE(grid->tooltip().isShown());
        EXPECT_EQ(grid->tooltip().message(), c.hint);
        const QPoint below = host->mapFromGlobal(grid->viewport()->mapToGlobal(c.rect.bottomLeft()));
        EXPECT_GE(grid->tooltip().box().top(), below.y());
    }
    help(grid->cardRect(0).topLeft() + QPoint(20, 4));
    EXPECT_FALSE(grid->tooltip().isShown());
}

TEST_F(FriendGridPageTest, AnswersAfterThePageIsGoneAreDropped) {
    backend.enqueue(
        kAll, FakeAnswer::ok(test::page(test::friendList(0, 3), false)).after(std::chrono::milliseconds(30)));
    {
        auto* page = show(new AllFriendPage(*api));
        delete page;
    }
    ASSERT_TRUE(test::waitUntil([&] { return backend.count(kAll) == 1; }));
    test::waitUntil([] { return false; }, std::chrono::milliseconds(60));
    SUCCEED();
}
