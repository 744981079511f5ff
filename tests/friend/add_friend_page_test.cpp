#include "friend/friend_fixture.h"
#include "pages/friend/add_friend_page.h"
#include "widgets/form/app_button.h"
#include "widgets/friend/add_friend_request_dialog.h"
#include "widgets/friend/list_state_view.h"
#include "widgets/friend/search_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace orvo;
using test::FakeAnswer;

namespace {

const QString kSearch = QStringLiteral("/user/searchUser");
const QString kRequest = QStringLiteral("/friendAsk/friendRequest");

Json user(const char* id, const char* nickname, std::optional<const char*> code = "#1") {
    Json j{{"id", id}, {"nickname", nickname}, {"online", true}};
    if (code)
        j["nicknameCode"] = *code;
    return j;
}

class AddFriendTest : public test::FriendFixture {
protected:
    AddFriendPage* open() { return show(new AddFriendPage(*api)); }
    static void type(AddFriendPage* page, const QString& text) {
        page->searchField()->lineEdit()->setText(text);
    }
};

} // namespace

TEST_F(AddFriendTest, BlankTextSearchesNothingAndTheLastSearchStartedWins) {
    auto* page = open();
    EXPECT_FALSE(page->searchButton()->isEnabled());
    EXPECT_EQ(page->stateView()->title(), "输入昵称搜索好友");
    type(page, QStringLiteral("   "));
    EXPECT_TRUE(page->searchButton()->isEnabled()); // spaces count for the button
    page->searchButton()->click();
    emit page->searchField()->submitted();
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count(kSearch), 0);
    EXPECT_FALSE(page->hasSearched());

    backend.enqueue(kSearch, FakeAnswer::ok(Json::array({user("1", "星辰旧")})).after(std::chrono::milliseconds(80)));
    backend.enqueue(kSearch, FakeAnswer::ok(Json::array({user("2", "星辰新"), user("3", "星辰守望者", std::nullopt)})));
    type(page, QStringLiteral("  星 "));
    page->search();
    EXPECT_TRUE(page->isSearching());
    EXPECT_EQ(page->shown(), AddFriendPage::Shown::Spinner);
    EXPECT_EQ(page->searchButton()->text(), "搜索中...");
    type(page, QStringLiteral("星辰"));
    page->search();
    ASSERT_TRUE(test::waitUntil([&] { return !page->isSearching(); }));
    test::waitUntil([] { return false; }, std::chrono::milliseconds(120)); // the first answer arrives late
    ASSERT_EQ(page->results().size(), 2u);
    EXPECT_EQ(page->results()[0].nickname, "星辰新");
    EXPECT_EQ(backend.requestsTo(kSearch)[0].queryValue("searchText"), "星");
    EXPECT_EQ(page->searchButton()->text(), "搜索");
    EXPECT_EQ(page->addButtons().size(), 2);

    // A failed search ends the search and keeps the results; one finding nobody says so.
    backend.enqueue(kSearch, FakeAnswer::envelope(500, QStringLiteral("搜索失败")));
    page->search();
    ASSERT_TRUE(test::waitUntil([&] { return !page->isSearching(); }));
    EXPECT_EQ(page->results().size(), 2u);
    EXPECT_EQ(page->shown(), AddFriendPage::Shown::Results);
    backend.enqueue(kSearch, FakeAnswer::ok(Json::array()));
    page->search();
    ASSERT_TRUE(test::waitUntil([&] { return page->shown() == AddFriendPage::Shown::Empty; }));
    EXPECT_EQ(page->stateView()->title(), "未找到匹配的用户");
    page->searchField()->clear();
    EXPECT_EQ(page->stateView()->title(), "未找到匹配的用户");
}

TEST_F(AddFriendTest, TheRequestDialogTrimsLimitsAndSends) {
    backend.enqueue(kSearch, FakeAnswer::ok(Json::array({user("u2", "星辰", std::nullopt)})));
    auto* page = open();
    type(page, QStringLiteral("星辰"));
    page->search();
    ASSERT_TRUE(test::waitUntil([&] { return page->addButtons().size() == 1; }));
    page->addButtons().front()->click();
    auto* dialog = topCard<AddFriendRequestDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->user().id, "u2");
    EXPECT_FALSE(dialog->showsTag()); // no tag line without a nickname code
    EXPECT_EQ(dialog->message(), "您好，我想添加您为好友");
    EXPECT_EQ(dialog->counter()->text(), "11/100");

    // At most 100 user-perceived characters: a family emoji counts once, the 101st is refused.
    const QString family = QString::fromUtf8("👨‍👩‍👧");
    dialog->setMessage(family.repeated(100));
    EXPECT_EQ(dialog->message(), family.repeated(100));
    dialog->messageField()->textCursor().insertText(QStringLiteral("再"));
    EXPECT_EQ(dialog->message(), family.repeated(100));
    EXPECT_EQ(dialog->counter()->text(), "100/100");

    // A message of spaces sends nothing and leaves the dialog idle.
    dialog->setMessage(QStringLiteral("   "));
    dialog->send();
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count(kRequest), 0);
    EXPECT_FALSE(dialog->isSending());

    // A failure keeps the dialog and its message; a click beside it does not close it.
    backend.enqueue(kRequest, FakeAnswer::envelope(500, QStringLiteral("已发送过好友请求")).after(std::chrono::milliseconds(30)));
    dialog->setMessage(QStringLiteral("  一起玩吧  "));
    dialog->send();
    EXPECT_TRUE(dialog->isSending());
    EXPECT_FALSE(dialog->cancelButton()->isEnabled());
    EXPECT_EQ(dialog->sendButton()->shownText(), "发送中...");
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isSending(); }));
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->message(), "  一起玩吧  ");
    EXPECT_EQ(backend.last().json(), (Json{{"userIdTo", "u2"}, {"content", "一起玩吧"}}));
    EXPECT_FALSE(host->topModal()->options().barrierDismissible);

    backend.enqueue(kRequest, FakeAnswer::okWithoutBody());
    dialog->send();
    ASSERT_TRUE(test::waitUntil([&] { return !host->topModal(); }));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"申请成功，请耐心等待对方回复"});
}
