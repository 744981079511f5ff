// The invite dialog: its link and expiry text on the manual clock, copying, and inviting friends
// with the two sets it keeps.
#include "channel_page_fixture.h"
#include "widgets/channel/invite_dialog.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/overlay/modal_layer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

using namespace orvo;
using test::FakeAnswer;
using test::waitUntil;

TEST(InviteDialogText, ExpiryCountsDown) {
    const QDateTime now(QDate(2026, 5, 1), QTime(12, 0));
    struct Case {
        const char* what;
        std::optional<QDateTime> expiry;
        const char* text;
    } cases[] = {
        {"none", std::nullopt, ""},
        {"equal to now", now, "你的邀请链接，将在0 秒过期。"},
        {"a second ago", now.addSecs(-1), "邀请链接已过期"},
        {"five seconds", now.addSecs(5), "你的邀请链接，将在5 秒过期。"},
        {"1 h 2 min 3 s", now.addSecs(3723), "你的邀请链接，将在1小时 2分钟 3 秒过期。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InviteDialog::expireTimeText(c.expiry, now), QString::fromUtf8(c.text));
    }
}

class InviteDialogTest : public test::ChannelUiTest {
protected:
    InviteDialogTest() {
        ctx.clock().set(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
        backend.setAnswer("/friendRelation/friendPage", FakeAnswer::ok(Json{{"list", Json::array()}}));
    }
    InviteDialog* open(const QString& son = QStringLiteral("s1")) {
        InviteDialog* dialog = InviteDialog::open(root.get(), "c1", "周末开黑", son);
        QCoreApplication::processEvents();
        return dialog;
    }
};

TEST_F(InviteDialogTest, LoadsTheLinkTicksAndStopsWhenClosed) {
    backend.setAnswer("/channelInvite/getInviteCode/c1/s1",
                      FakeAnswer::ok(Json{{"inviteCode", "a/b"}, {"expireTime", "2026-05-01 12:00:01"}}));
    QPointer<InviteDialog> dialog = open();
    dialog->setTickInterval(5);
    ASSERT_TRUE(waitUntil([&] { return !dialog->isLoading(); }));
    EXPECT_EQ(dialog->link(), ctx->config().webHost + "/invite/a%2Fb");
    EXPECT_TRUE(dialog->isTicking());
    EXPECT_EQ(dialog->expiryText(), "你的邀请链接，将在1 秒过期。");
    ctx.clock().advance(std::chrono::seconds(2));
    ASSERT_TRUE(waitUntil([&] { return dialog->expiryText() == "邀请链接已过期"; }));

    dialog->copyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), dialog->link());
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"邀请链接已复制到剪贴板"});

    dialog->closeWith();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull() || !dialog->isTicking());
}

TEST_F(InviteDialogTest, ACodelessAnswerStillLinksAndAnUnreadableExpiryFails) {
    backend.setAnswer("/channelInvite/getInviteCode/c1/",
                      FakeAnswer::ok(Json{{"expireTime", "2026-05-02T12:00:00"}}));
    InviteDialog* dialog = open(QString());
    ASSERT_TRUE(waitUntil([&] { return !dialog->isLoading(); }));
    EXPECT_EQ(dialog->link(), ctx->config().webHost + "/invite/");
    EXPECT_TRUE(dialog->copyButton()->isEnabled());
    dialog->closeWith();

    backend.setAnswer("/channelInvite/getInviteCode/c1/s1",
                      FakeAnswer::ok(Json{{"inviteCode", "OV1"}, {"expireTime", "soon"}}));
    InviteDialog* broken = open();
    ASSERT_TRUE(waitUntil([&] { return !broken->isLoading(); }));
    EXPECT_TRUE(broken->link().isEmpty());
    EXPECT_FALSE(broken->copyButton()->isEnabled());
    EXPECT_FALSE(broken->isTicking());
    EXPECT_EQ(broken->expiryText(), "");
    ASSERT_EQ(ctx.toasts().errors().size(), 1);
    EXPECT_TRUE(ctx.toasts().errors().front().startsWith("加载邀请码失败："));
}

TEST_F(InviteDialogTest, InvitingMovesAFriendThroughTheSets) {
    backend.setAnswer("/channelInvite/getInviteCode/c1/s1",
                      FakeAnswer::ok(Json{{"inviteCode", "OV1"}, {"expireTime", "2026-05-02T12:00:00"}}));
    backend.enqueue("/channelInvite/sendInvite", FakeAnswer::envelope(500, "对方已是成员"));
    backend.setAnswer("/channelInvite/sendInvite", FakeAnswer::okWithoutBody().heldBack());
    InviteDialog* dialog = open();
    QSignalSpy sets(dialog, &InviteDialog::setsChanged);
    dialog->handleInvite("f1", "晚风");
    EXPECT_TRUE(dialog->sending().contains("f1"));
    ASSERT_TRUE(waitUntil([&] { return sets.size() == 2; }));
    EXPECT_FALSE(dialog->sending().contains("f1"));
    EXPECT_FALSE(dialog->invited().contains("f1")); // the failure leaves it invitable
    EXPECT_TRUE(ctx.toasts().errors().last().startsWith("邀请失败："));

    dialog->handleInvite("f1", "晚风");
    dialog->handleInvite("f1", "晚风"); // being sent: not again
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return sets.size() == 4; }));
    EXPECT_TRUE(dialog->invited().contains("f1"));
    EXPECT_FALSE(dialog->sending().contains("f1"));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success).last(), "已向 晚风 发送邀请");
    dialog->handleInvite("f1", "晚风"); // invited: no second request
    EXPECT_EQ(backend.count("/channelInvite/sendInvite"), 2);
    const Json body = backend.requestsTo("/channelInvite/sendInvite").back().json();
    EXPECT_EQ(body, (Json{{"channelId", "c1"}, {"channelSonId", "s1"}, {"sessionId", "f1"}}));
}
