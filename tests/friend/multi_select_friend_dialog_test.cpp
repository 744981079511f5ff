// The friend multi-select dialog: ticking, searching, paging and confirming.
#include "friend_fixture.h"
#include "widgets/friend/friends_friend_list_skeleton.h"
#include "widgets/friend/multi_select_friend_dialog.h"
#include "widgets/friend/search_field.h"

#include <QLabel>
#include <QListView>

using namespace orvo;
using test::FakeAnswer;

namespace {

class MultiSelectFriendDialogTest : public test::FriendFixture {
protected:
    MultiSelectFriendDialog* open(MultiSelectFriendDialog::OnConfirm onConfirm) {
        auto* dialog =
            MultiSelectFriendDialog::open(window.get(), std::move(onConfirm), "选择好友创建群组", "创建");
        QCoreApplication::processEvents();
        return dialog;
    }
    static MultiSelectFriendDialog::OnConfirm recording(QList<QStringList>& calls, bool fail = false) {
        return [&calls, fail](QStringList ids) -> QCoro::Task<> {
            calls.append(ids);
            if (fail)
                throw std::runtime_error("refused");
            co_return;
        };
    }
    QStringList keywords() const {
        QStringList k;
        for (const auto& r : backend.requestsTo("/friendRelation/friendPage"))
            k << (r.query.hasQueryItem("keyword") ? r.queryValue("keyword") : QStringLiteral("<none>"));
        return k;
    }
};

TEST_F(MultiSelectFriendDialogTest, ConfirmsOnlyWithATickAndHandsTheIdsInTickOrder) {
    backend.setAnswer("/friendRelation/friendPage",
                      FakeAnswer::ok(test::page(test::friendList(1, 3), false)));
    QList<QStringList> calls;
    QPointer<MultiSelectFriendDialog> dialog = open(recording(calls));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->shownContent(), dialog->skeleton()) << "the placeholder while the first page loads";
    ASSERT_TRUE(test::waitUntil([&] { return dialog->loader().items().size() == 3; }));
    EXPECT_EQ(dialog->shownContent(), dialog->list());
    EXPECT_FALSE(dialog->confirmButton()->isEnabled());
    EXPECT_FALSE(dialog->chosenLabel()->isVisible());

    dialog->toggleSelect("u3");
    dialog->toggleSelect("u1");
    EXPECT_TRUE(dialog->confirmButton()->isEnabled());
    EXPECT_EQ(dialog->chosenLabel()->text(), "你已选择了2位好友");
    dialog->toggleSelect("u1");
    dialog->toggleSelect("u3");
    EXPECT_FALSE(dialog->confirmButton()->isEnabled()) << "unticking the last disables it again";
    dialog->confirm();
    EXPECT_TRUE(calls.isEmpty());

    dialog->toggleSelect("u2");
    dialog->toggleSelect("u1");
    dialog->confirmButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return dialog.isNull() || !dialog->isOpen(); }));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0], QStringList({"u2", "u1"}));
}

TEST_F(MultiSelectFriendDialogTest, AFailingConfirmKeepsTheDialogAndTheChoice) {
    backend.setAnswer("/friendRelation/friendPage",
                      FakeAnswer::ok(test::page(test::friendList(1, 2), false)));
    QList<QStringList> calls;
    MultiSelectFriendDialog* dialog = open(recording(calls, true));
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->loader().items().isEmpty(); }));
    dialog->toggleSelect("u1");
    dialog->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return !calls.isEmpty() && !dialog->isSubmitting(); }));
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->chosenIds(), QStringList({"u1"}));
    EXPECT_TRUE(dialog->confirmButton()->isEnabled());
}

TEST_F(MultiSelectFriendDialogTest, TypingSearchesOnceAndChoicesSurviveAnEmptyResult) {
    backend.setAnswer("/friendRelation/friendPage",
                      FakeAnswer::ok(test::page(test::friendList(1, 2), false)));
    QList<QStringList> calls;
    MultiSelectFriendDialog* dialog = open(recording(calls));
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->loader().items().isEmpty(); }));
    dialog->toggleSelect("u2");
    dialog->loader().setSearchDelay(std::chrono::milliseconds(10));

    backend.setAnswer("/friendRelation/friendPage", FakeAnswer::ok(test::page(Json::array(), false)));
    for (const char* typed : {"小", "小 ", " 小明 "})
        dialog->searchField()->setText(QString::fromUtf8(typed));
    ASSERT_TRUE(
        test::waitUntil([&] { return keywords().size() == 2 && dialog->loader().items().isEmpty(); }));
    EXPECT_EQ(keywords(), QStringList({"<none>", "小明"}));
    EXPECT_EQ(dialog->shownContent(), dialog->emptyLabel());
    EXPECT_EQ(dialog->emptyLabel()->text(), "暂无好友");
    EXPECT_EQ(dialog->chosenLabel()->text(), "你已选择了1位好友");

    dialog->searchField()->setText("   ");
    ASSERT_TRUE(test::waitUntil([&] { return keywords().size() == 3; }));
    EXPECT_EQ(keywords().last(), "<none>") << "blanks list every friend";
}

TEST_F(MultiSelectFriendDialogTest, AStaleSearchAnswerIsDropped) {
    backend.setAnswer("/friendRelation/friendPage",
                      FakeAnswer::ok(test::page(test::friendList(1, 2), false)));
    MultiSelectFriendDialog* dialog = open([](QStringList) -> QCoro::Task<> { co_return; });
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->loader().items().isEmpty(); }));
    dialog->loader().setSearchDelay(std::chrono::milliseconds(0));

    // The first search answers late; the second answers at once and must stay.
    backend.enqueue(
        "/friendRelation/friendPage",
        FakeAnswer::ok(test::page(test::friendList(10, 1), false)).after(std::chrono::milliseconds(300)));
    backend.enqueue("/friendRelation/friendPage", FakeAnswer::ok(test::page(test::friendList(20, 1), false)));
    dialog->searchField()->setText("旧");
    ASSERT_TRUE(test::waitUntil([&] { return keywords().size() == 2; }));
    dialog->searchField()->setText("新");
    ASSERT_TRUE(
        test::waitUntil([&] { return keywords().size() == 3 && test::allAnswersHandled(ctx.context()); }));
    ASSERT_EQ(dialog->loader().items().size(), 1);
    EXPECT_EQ(dialog->loader().items()[0].userId, "u20");
}

TEST_F(MultiSelectFriendDialogTest, AnUnderFilledListAsksForTheNextPage) {
    backend.enqueue("/friendRelation/friendPage", FakeAnswer::ok(test::page(test::friendList(1, 2), true)));
    backend.enqueue("/friendRelation/friendPage", FakeAnswer::ok(test::page(test::friendList(3, 2), false)));
    MultiSelectFriendDialog* dialog = open([](QStringList) -> QCoro::Task<> { co_return; });
    ASSERT_TRUE(test::waitUntil([&] { return dialog->loader().items().size() == 4; }));
    EXPECT_FALSE(dialog->loader().hasMore());
    EXPECT_EQ(backend.requestsTo("/friendRelation/friendPage").back().queryValue("currentPage"), "2");
}

} // namespace
