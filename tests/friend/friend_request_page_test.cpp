#include "friend/friend_fixture.h"
#include "pages/friend/friend_request_page.h"
#include "widgets/friend/friend_list_skeleton.h"
#include "widgets/friend/friend_request_card.h"
#include "widgets/friend/list_state_view.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace orvo;
using test::FakeAnswer;

namespace {

const QString kReceived = QStringLiteral("/friendAsk/beAskList");
const QString kSent = QStringLiteral("/friendAsk/myAskList");
const QString kAnswer = QStringLiteral("/friendAsk/acceptOrRefuse");

class FriendRequestPageTest : public test::FriendFixture {
protected:
    FriendRequestPage* open() {
        auto* page = show(new FriendRequestPage(*api));
        EXPECT_TRUE(test::waitUntil([&] { return !page->isLoading(0) && !page->isLoading(1); }));
        return page;
    }
};

} // namespace

TEST(FriendRequestCards, TheControlOfEachStateOnEachTab) {
    using C = FriendRequestCard::Control;
    const struct {
        const char* state;
        C received;
        C sent;
        const char* receivedTag;
        const char* sentTag;
    } cases[] = {
        {"wait", C::Answer, C::Waiting, "", "等待回应"},
        {"ok", C::Added, C::Added, "已添加", "已添加"},
        {"refuse", C::Refused, C::Refused, "已拒绝", "已拒绝"},
        {"later", C::None, C::None, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(FriendRequestCard::controlFor(c.state, true), c.received);
        EXPECT_EQ(FriendRequestCard::controlFor(c.state, false), c.sent);
        EXPECT_EQ(FriendRequestCard::tagText(c.received), c.receivedTag);
        EXPECT_EQ(FriendRequestCard::tagText(c.sent), c.sentTag);
        EXPECT_EQ(FriendRequestCard::buttons(QRect(0, 0, 300, 100), c.received).size(), c.received == C::Answer ? 2 : 0);
    }
    // A request without a message has no message box and a shorter card.
    const FriendAsk with = FriendAsk::fromJson(test::askJson("a", "wait", "一起玩吧"));
    const FriendAsk without = FriendAsk::fromJson(test::askJson("b", "wait", ""));
    EXPECT_TRUE(FriendRequestCard::contentRect(without, QRect(0, 0, 300, 100)).isEmpty());
    EXPECT_FALSE(FriendRequestCard::contentRect(with, QRect(0, 0, 300, 100)).isEmpty());
    EXPECT_LT(FriendRequestCard::height(without, 300), FriendRequestCard::height(with, 300));
    EXPECT_EQ(FriendRequestCard::quotedContent(with), "\"一起玩吧\"");
}

TEST_F(FriendRequestPageTest, BothListsLoadTogetherAndRowsStretchToTheTallestCard) {
    const Json received = Json::array({test::askJson("a1", "wait", "一起玩吧"), test::askJson("a2", "ok", ""),
                                       test::askJson("a3", "wait", ""), test::askJson("a4", "refuse", ""),
                                       test::askJson("a5", "ok", "")});
    backend.enqueue(kReceived, FakeAnswer::ok(received).after(std::chrono::milliseconds(40)));
    backend.enqueue(kSent, FakeAnswer::ok(Json::array({test::askJson("b1", "wait")})).after(std::chrono::milliseconds(40)));
    auto* page = show(new FriendRequestPage(*api));
    EXPECT_EQ(page->shown(), FriendRequestPage::Shown::Skeleton);
    EXPECT_EQ(page->skeleton()->rows(), 3);
    ASSERT_TRUE(test::waitUntil([&] { return !page->isLoading(0) && !page->isLoading(1); }));
    EXPECT_EQ(backend.maxPending(), 2); // requested at the same time
    EXPECT_EQ(page->requests(0).size(), 5);
    EXPECT_EQ(page->requests(1).size(), 1);

    // 700 px: three columns, the second row with two cards and an empty cell.
    page->resize(700, 600);
    window->resize(700, 600);
    QCoreApplication::processEvents();
    CardGridView* grid = page->grid();
    ASSERT_EQ(grid->viewport()->width(), 700);
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->cardRect(1).height(), grid->cardRect(0).height()); // stretched to the message card
    EXPECT_GT(grid->cardRect(0).height(), FriendRequestCard::height(page->requests(0)[1], grid->cardWidth()));
    EXPECT_EQ(grid->cardRect(4).left(), grid->cardRect(1).left());
    EXPECT_EQ(grid->buttonsOf(1).size(), 0);
    EXPECT_EQ(grid->buttonsOf(2).size(), 2);

    page->setCurrentTab(FriendRequestPage::kSent);
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->buttonsOf(0).size(), 0); // a sent request waits, it is not answered here
}

TEST_F(FriendRequestPageTest, FailuresShowTheErrorStateWhereNothingIsShown) {
    backend.enqueue(kReceived, FakeAnswer::ok(Json::array({test::askJson("a1", "wait")})));
    backend.enqueue(kSent, FakeAnswer::envelope(500, QStringLiteral("出错了")));
    auto* page = open();
    // Either failure ends the first load for both lists, which stay as they were.
    EXPECT_EQ(page->errorText(0), "加载失败，请稍后重试");
    EXPECT_EQ(page->errorText(1), "加载失败，请稍后重试");
    EXPECT_TRUE(page->requests(0).isEmpty());
    EXPECT_EQ(page->shown(), FriendRequestPage::Shown::Error);
    EXPECT_EQ(page->stateView()->title(), "加载失败，请稍后重试");

    // "重试" reloads only the sub-tab on screen.
    backend.enqueue(kReceived, FakeAnswer::ok(Json::array({test::askJson("a1", "wait")})));
    page->stateView()->retryButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return page->shown() == FriendRequestPage::Shown::Grid; }));
    EXPECT_EQ(backend.count(kReceived), 2);
    EXPECT_EQ(backend.count(kSent), 1);
    page->setCurrentTab(FriendRequestPage::kSent);
    EXPECT_EQ(page->shown(), FriendRequestPage::Shown::Error);

    // A failed refresh keeps the requests shown.
    page->setCurrentTab(FriendRequestPage::kReceived);
    backend.enqueue(kReceived, FakeAnswer::envelope(500, QStringLiteral("出错了")));
    page->refreshCurrentTab();
    ASSERT_TRUE(test::waitUntil([&] { return !page->isLoading(0); }));
    EXPECT_TRUE(page->errorText(0).has_value());
    EXPECT_EQ(page->shown(), FriendRequestPage::Shown::Grid);
    EXPECT_EQ(page->requests(0).size(), 1);

    // An empty list shows its empty state.
    backend.enqueue(kReceived, FakeAnswer::ok(Json::array()));
    page->refreshCurrentTab();
    ASSERT_TRUE(test::waitUntil([&] { return page->shown() == FriendRequestPage::Shown::Empty; }));
    EXPECT_EQ(page->stateView()->title(), "暂无好友请求");
}

TEST_F(FriendRequestPageTest, OnlyTheLatestRefreshOfAListIsApplied) {
    backend.setAnswer(kReceived, FakeAnswer::ok(Json::array()));
    backend.setAnswer(kSent, FakeAnswer::ok(Json::array()));
    auto* page = open();
    backend.enqueue(kReceived,
                    FakeAnswer::ok(Json::array({test::askJson("old", "wait")})).after(std::chrono::milliseconds(80)));
    backend.enqueue(kReceived, FakeAnswer::ok(Json::array({test::askJson("new", "ok")})));
    page->refreshCurrentTab();
    ASSERT_TRUE(test::waitUntil([&] { return backend.count(kReceived) == 2; }));
    page->refreshCurrentTab();
    ASSERT_TRUE(test::waitUntil([&] { return backend.count(kReceived) == 3 && !page->isLoading(0); }));
    test::waitUntil([] { return false; }, std::chrono::milliseconds(120)); // the older answer arrives
    ASSERT_EQ(page->requests(0).size(), 1);
    EXPECT_EQ(page->requests(0).front().id, "new");
}

TEST_F(FriendRequestPageTest, AnAnswerIsConfirmedSentThenTheTabReloads) {
    backend.setAnswer(kReceived, FakeAnswer::ok(Json::array({test::askJson("a1", "wait")})));
    backend.setAnswer(kSent, FakeAnswer::ok(Json::array()));
    auto* page = open();
    const struct {
        int button;
        const char* title;
        const char* message;
        bool confirm;
        FakeAnswer answer;
        const char* state;
        const char* toast; // empty: no toast and no reload
    } cases[] = {
        {FriendRequestCard::Accept, "接受好友请求", "确定要接受来自 小明 的好友请求吗？", false, FakeAnswer::ok(true), "", ""},
        {FriendRequestCard::Refuse, "拒绝好友请求", "确定要拒绝来自 小明 的好友请求吗？", true, FakeAnswer::ok(false),
         "refuse", ""},
        {FriendRequestCard::Refuse, "拒绝好友请求", "确定要拒绝来自 小明 的好友请求吗？", true,
         FakeAnswer::envelope(500, QStringLiteral("处理失败")), "refuse", ""},
        {FriendRequestCard::Accept, "接受好友请求", "确定要接受来自 小明 的好友请求吗？", true,
         FakeAnswer::okWithoutBody(), "ok", "已接受 小明 的好友请求"},
    };
    int answers = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + std::string(c.state));
        ctx.toasts().clear();
        const int loads = backend.count(kReceived);
        clickCardButton(page->grid(), 0, c.button);
        ModalLayer* layer = host->topModal();
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->card()->findChild<QLabel*>("title")->text(), c.title);
        EXPECT_EQ(layer->card()->findChild<QLabel*>("content")->text(), c.message);
        if (c.confirm)
            backend.enqueue(kAnswer, c.answer);
        (c.confirm ? dialogButton("confirmButton") : dialogButton("cancelButton"))->click();
        if (!c.confirm) {
            QCoreApplication::processEvents();
            EXPECT_EQ(backend.count(kAnswer), answers);
            continue;
        }
        ++answers;
        ASSERT_TRUE(test::waitUntil([&] { return backend.count(kAnswer) == answers; }));
        EXPECT_EQ(backend.requestsTo(kAnswer).back().json(), (Json{{"id", "a1"}, {"state", c.state}}));
        if (*c.toast) {
            ASSERT_TRUE(test::waitUntil([&] { return backend.count(kReceived) == loads + 1; }));
            EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{c.toast});
        } else {
            test::waitUntil([] { return false; }, std::chrono::milliseconds(30));
            EXPECT_EQ(backend.count(kReceived), loads);
            EXPECT_TRUE(ctx.toasts().texts(ToastKind::Success).isEmpty());
        }
    }
    // Nothing touches the badge: it waits for the backend's count.
    EXPECT_EQ(unread->friendRequestUnread(), 0);
}
