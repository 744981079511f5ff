#include "dialog_test_gate.h"
#include "overlay_fixture.h"
#include "support/run_task.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/texts.h"
#include "widgets/overlay/modal_layer.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
namespace t = orvo::dialog_texts;

namespace {

class ConfirmDialogTest : public test::OverlayFixture {
protected:
    ConfirmDialog* topDialog() const {
        ModalLayer* top = host->topModal();
        return top ? qobject_cast<ConfirmDialog*>(top->card()) : nullptr;
    }
    void clickBarrier() {
        ModalLayer* top = host->topModal();
        ASSERT_NE(top, nullptr);
        QTest::mouseClick(top, Qt::LeftButton, {}, QPoint(5, 5));
    }
};

TEST_F(ConfirmDialogTest, DoublePressRunsTheActionOnceAndShowsProcessing) {
    test::DialogGate gate;
    ConfirmDialogOptions options;
    options.onConfirm = gate.confirmAction();
    auto result =
        ConfirmDialog::show(page.get(), QStringLiteral("删除"), QStringLiteral("确认删除？"), options);
    ConfirmDialog* dialog = topDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("title"))->text(), QStringLiteral("删除"));

    dialog->confirmButton()->click();
    dialog->confirmButton()->click(); // disabled now: no second run
    dialog->confirm();                // nor by any other way in
    EXPECT_EQ(gate.runs, 1);
    EXPECT_TRUE(dialog->isProcessing());
    EXPECT_FALSE(dialog->confirmButton()->isEnabled());
    EXPECT_EQ(dialog->confirmButton()->shownText(), t::kProcessing);
    EXPECT_FALSE(dialog->cancelButton()->isEnabled());
    dialog->cancel(); // refused while processing
    EXPECT_TRUE(dialog->isOpen());

    gate.release();
    EXPECT_TRUE(test::runTask(std::move(result)));
    EXPECT_EQ(gate.runs, 1);
    EXPECT_TRUE(host->modalLayers().isEmpty());
}

TEST_F(ConfirmDialogTest, FailingActionKeepsTheDialogOpenAndIdle) {
    test::DialogGate gate;
    ConfirmDialogOptions options;
    options.onConfirm = gate.confirmAction();
    bool cancelled = false;
    options.onCancel = [&] { cancelled = true; };
    auto result =
        ConfirmDialog::show(page.get(), QStringLiteral("退出"), QStringLiteral("确认退出？"), options);
    ConfirmDialog* dialog = topDialog();
    ASSERT_NE(dialog, nullptr);

    dialog->confirm();
    gate.release(QStringLiteral("网络错误"));
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isProcessing(); }));
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_TRUE(dialog->confirmButton()->isEnabled());
    EXPECT_EQ(dialog->confirmButton()->shownText(), t::kConfirm);
    EXPECT_TRUE(dialog->cancelButton()->isEnabled());

    // Another try that succeeds closes it.
    gate.reset();
    dialog->confirm();
    EXPECT_EQ(gate.runs, 2);
    gate.release();
    EXPECT_TRUE(test::runTask(std::move(result)));
    EXPECT_FALSE(cancelled);
}

TEST_F(ConfirmDialogTest, PlainActionClosesAtOnceAndCancelRunsOnCancelAfterClosing) {
    int confirmed = 0;
    ConfirmDialogOptions options;
    options.onConfirm = [&] { ++confirmed; };
    auto first = ConfirmDialog::show(page.get(), QStringLiteral("A"), QStringLiteral("a"), options);
    topDialog()->confirm();
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(test::runTask(std::move(first)));

    bool openWhenCancelRan = true;
    ConfirmDialogOptions second;
    second.onConfirm = [&] { ++confirmed; };
    second.onCancel = [&] { openWhenCancelRan = topDialog() && topDialog()->isOpen(); };
    auto result = ConfirmDialog::show(page.get(), QStringLiteral("B"), QStringLiteral("b"), second);
    topDialog()->cancelButton()->click();
    EXPECT_FALSE(openWhenCancelRan);
    EXPECT_FALSE(test::runTask(std::move(result)));
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ConfirmDialogTest, BarrierRules) {
    struct Case {
        const char* name;
        bool dismissible;
        bool closesOnBarrier;
    };
    const Case cases[] = {{"dismissible", true, true}, {"locked", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int actions = 0;
        ConfirmDialogOptions options;
        options.barrierDismissible = c.dismissible;
        options.onConfirm = [&] { ++actions; };
        options.onCancel = [&] { ++actions; };
        showConfirmDialog(page.get(), QStringLiteral("标题"), QStringLiteral("内容"), options);
        ConfirmDialog* dialog = topDialog();
        ASSERT_NE(dialog, nullptr);
        clickBarrier();
        QTest::keyClick(dialog->confirmButton(), Qt::Key_Escape);
        EXPECT_EQ(dialog->isOpen(), !c.closesOnBarrier);
        EXPECT_EQ(actions, 0); // neither action runs on a barrier close
        if (dialog->isOpen())
            dialog->cancel();
        ASSERT_TRUE(test::waitUntil([&] { return host->modalLayers().isEmpty(); }));
    }
}

TEST_F(ConfirmDialogTest, WithoutCancelOnlyTheConfirmButtonIsShown) {
    ConfirmDialogOptions options;
    options.showCancel = false;
    showConfirmDialog(page.get(), QStringLiteral("提示"), QStringLiteral("只有确定"), options);
    ConfirmDialog* dialog = topDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->cancelButton(), nullptr);
    QStringList buttons;
    for (auto* b : dialog->findChildren<DialogButton*>())
        buttons << b->text();
    EXPECT_EQ(buttons, QStringList{t::kConfirm});
    EXPECT_TRUE(dialog->confirmButton()->isVisible());
}

TEST_F(ConfirmDialogTest, ActionOutlivesADialogClosedUnderIt) {
    // The page removes the dialog while its action runs: the action finishes, nothing crashes
    // and the late result touches nothing.
    test::DialogGate gate;
    auto finished = std::make_shared<bool>(false);
    ConfirmDialogOptions options;
    options.onConfirm = [&gate, finished]() -> QCoro::Task<> {
        co_await gate.wait();
        *finished = true;
    };
    auto result = ConfirmDialog::show(page.get(), QStringLiteral("X"), QStringLiteral("x"), options);
    ConfirmDialog* dialog = topDialog();
    dialog->confirm();
    host->closeModal(dialog, false);
    EXPECT_FALSE(test::runTask(std::move(result)));
    ASSERT_TRUE(test::waitUntil([&] { return host->modalLayers().isEmpty(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gate.release();
    ASSERT_TRUE(test::waitUntil([&] { return *finished; }));
}

} // namespace
