#include "foundation/online_play_control.h"
#include "overlay_fixture.h"
#include "services/api_exception.h"
#include "services/api_service.h"
#include "support/recording_online_play.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_room_leave_prompt.h"
#include "widgets/overlay/modal_layer.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class RoomLeavePromptTest : public test::OverlayFixture {
protected:
    RoomLeavePromptTest() {
        host->registerIn(ctx.context());
        prompt = &ctx->provide<RoomLeavePrompt>(std::make_unique<DialogRoomLeavePrompt>());
    }
    ConfirmDialog* topDialog() const {
        ModalLayer* top = host->topModal();
        return top ? qobject_cast<ConfirmDialog*>(top->card()) : nullptr;
    }
    DialogRoomLeavePrompt* prompt = nullptr;
};

TEST_F(RoomLeavePromptTest, OneLockedDialogAtATime) {
    auto first = prompt->confirmLeave(QStringLiteral("存在房间提示"), QStringLiteral("您还在房间中"));
    ConfirmDialog* dialog = topDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("content"))->text(), QStringLiteral("您还在房间中"));
    ASSERT_NE(dialog->cancelButton(), nullptr);

    // A second request while it is open gets "no" and no second dialog.
    EXPECT_FALSE(
        test::runTask(prompt->confirmLeave(QStringLiteral("存在房间提示"), QStringLiteral("again"))));
    EXPECT_EQ(host->modalLayers().size(), 1);

    QTest::mouseClick(host->topModal(), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(dialog->isOpen()); // the barrier does not dismiss it

    dialog->confirmButton()->click();
    EXPECT_TRUE(test::runTask(std::move(first)));

    auto second = prompt->confirmLeave(QStringLiteral("存在房间提示"), QStringLiteral("再次"));
    ASSERT_NE(topDialog(), nullptr);
    topDialog()->cancelButton()->click();
    EXPECT_FALSE(test::runTask(std::move(second)));
}

TEST_F(RoomLeavePromptTest, Envelope501FromTheApiClientOffersToLeaveTheRoom) {
    test::FakeBackend backend;
    ApiService& api = test::provideApiServices(ctx.context(), backend);
    auto& online = ctx->provide<OnlinePlayControl>(std::make_unique<test::RecordingOnlinePlay>());
    backend.setAnswer(QStringLiteral("/room/create"),
                      test::FakeAnswer::envelope(501, QStringLiteral("您已在房间中")));

    for (int i = 0; i < 2; ++i) {
        try {
            test::runTask(api.post(QStringLiteral("/room/create")));
            ADD_FAILURE() << "a 501 answer fails the call";
        } catch (const ApiException& e) {
            EXPECT_TRUE(e.noShowError);
        }
    }
    ASSERT_TRUE(test::waitUntil([&] { return topDialog() != nullptr; }));
    EXPECT_EQ(host->modalLayers().size(), 1); // two answers, one dialog
    ConfirmDialog* dialog = topDialog();
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("title"))->text(), QStringLiteral("存在房间提示"));
    dialog->confirmButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return online.disposes == 1; }));
    ASSERT_TRUE(test::waitUntil([&] { return !ctx.toasts().texts(ToastKind::Success).isEmpty(); }));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{QStringLiteral("退出房间成功")});
}

} // namespace
