#include "friend/friend_fixture.h"
#include "pages/friend/black_list_page.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/friend/black_list_card.h"
#include "widgets/friend/list_state_view.h"

#include <QLabel>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace orvo;
using test::FakeAnswer;

namespace {

const QString kList = QStringLiteral("/userBlacklist/getBlacklist");

Json entry(int i, const char* blocked) {
    return Json{{"id", "e" + std::to_string(i)},
                {"userId", "7"},
                {"beUserId", blocked},
                {"createTime", "2024-03-05T10:20:30"},
                {"nickname", "用户" + std::to_string(i)},
                {"nicknameCode", i % 2 ? "" : "#" + std::to_string(i)},
                {"headPortrait", ""}};
}

Json entries(int first, int count) {
    Json list = Json::array();
    for (int i = first; i < first + count; ++i)
        list.push_back(entry(i, "u"));
    return list;
}

class BlackListTest : public test::FriendFixture {
protected:
    BlackListPage* open() {
        auto* page = show(new BlackListPage(*api));
        EXPECT_TRUE(test::waitUntil([&] { return !page->loader().isFirstLoading(); }));
        return page;
    }
};

} // namespace

TEST_F(BlackListTest, PagesOnTheAnswersFlagAndAFailedPageIsAskedAgain) {
    backend.enqueue(kList, FakeAnswer::ok(test::page(entries(0, 50), true)));
    auto* page = open();
    EXPECT_EQ(page->shown(), BlackListPage::Shown::Grid);
    QScrollBar* bar = page->grid()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);

    // A failed page 2: nothing shown beyond the toast, and the next scroll asks for page 2 again.
    backend.enqueue(kList, FakeAnswer::envelope(500, QStringLiteral("加载失败")));
    bar->setValue(bar->maximum() - 50);
    EXPECT_TRUE(page->grid()->isLoadingMore());
    ASSERT_TRUE(test::waitUntil([&] { return !page->loader().isLoadingMore(); }));
    EXPECT_EQ(page->entries().size(), 50);
    EXPECT_EQ(page->loader().page(), 1);
    backend.enqueue(kList, FakeAnswer::ok(test::page(entries(50, 10), false)));
    bar->setValue(bar->maximum());
    ASSERT_TRUE(test::waitUntil([&] { return page->entries().size() == 60; }));
    const auto sent = backend.requestsTo(kList);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].queryValue("currentPage"), "2");
    EXPECT_EQ(sent[2].queryValue("currentPage"), "2");
    EXPECT_EQ(sent[2].queryValue("pageSize"), "50");
    bar->setValue(0);
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count(kList), 3); // "isNested" false: no more pages
}

TEST_F(BlackListTest, AFailedFirstPageShowsItsTextAndRetries) {
    backend.enqueue(kList, FakeAnswer::envelope(500, QStringLiteral("黑名单服务不可用")));
    auto* page = open();
    EXPECT_EQ(page->shown(), BlackListPage::Shown::Error);
    EXPECT_EQ(page->stateView()->title(), "黑名单服务不可用");
    backend.enqueue(kList, FakeAnswer::ok(test::page(Json::array(), false)));
    page->stateView()->retryButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return page->shown() == BlackListPage::Shown::Empty; }));
    EXPECT_EQ(page->stateView()->title(), "黑名单为空");
    EXPECT_EQ(page->stateView()->state().subtitle, "您可以通过好友设置将用户加入黑名单");
}

TEST_F(BlackListTest, UnblockingSendsTheEntryIdAndTheLastOneLeavesTheEmptyState) {
    backend.enqueue(kList, FakeAnswer::ok(test::page(Json::array({entry(1, "u9")}), false)));
    auto* page = open();
    backend.enqueue("/userBlacklist/removeFromBlacklist/e1", FakeAnswer::envelope(500, QStringLiteral("稍后再试")));
    clickCardButton(page->grid(), 0, BlackListCard::Unblock);
    auto* dialog = topCard<ConfirmDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLabel*>("title")->text(), "移出黑名单");
    EXPECT_EQ(dialog->findChild<QLabel*>("content")->text(), "确定要将“用户1”移出黑名单吗？");
    dialog->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isProcessing(); }));
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(page->entries().size(), 1);

    backend.enqueue("/userBlacklist/removeFromBlacklist/e1", FakeAnswer::okWithoutBody());
    dialog->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return page->shown() == BlackListPage::Shown::Empty; }));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"已成功移出黑名单"});
    EXPECT_EQ(backend.count(kList), 1);
    // An id that is not shown (any more) asks nothing.
    page->askUnblock(QStringLiteral("e1"));
    EXPECT_FALSE(host->topModal());
}
