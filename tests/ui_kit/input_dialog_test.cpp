#include "dialog_test_gate.h"
#include "overlay_fixture.h"
#include "support/run_task.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/input_dialog.h"
#include "widgets/dialogs/texts.h"
#include "widgets/overlay/modal_layer.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
namespace t = orvo::dialog_texts;

namespace {

class InputDialogTest : public test::OverlayFixture {
protected:
    InputDialog* topDialog() const {
        ModalLayer* top = host->topModal();
        return top ? qobject_cast<InputDialog*>(top->card()) : nullptr;
    }
    QCoro::Task<std::optional<QString>> open(InputConfirmAction action, InputValidator validator = {},
                                             InputDialogOptions options = {}) {
        return InputDialog::show(page.get(), QStringLiteral("重命名"), QStringLiteral("保存"), QIcon(),
                                 std::move(action), std::move(validator), std::move(options));
    }
    static InputConfirmAction echo(QStringList* seen = nullptr) {
        return [seen](QString text) -> QCoro::Task<QString> {
            if (seen)
                *seen << text;
            co_return QStringLiteral("done:") + text;
        };
    }
};

TEST_F(InputDialogTest, InitialSelection) {
    struct Case {
        const char* initial;
        bool isFilename;
        const char* selected;
    };
    const Case cases[] = {
        {"report.final.txt", true, "report.final"}, // up to the last "."
        {".env", true, ".env"},                     // only a leading "." selects all
        {".env.local", true, ".env"},
        {"a.b", true, "a"},
        {"report.final.txt", false, "report.final.txt"},
        {"noext", true, "noext"},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initial);
        InputDialogOptions options;
        options.initialValue = QString::fromUtf8(c.initial);
        options.isFilename = c.isFilename;
        auto result = open(echo(), {}, options);
        InputDialog* dialog = topDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->field()->text(), QString::fromUtf8(c.initial));
        EXPECT_EQ(dialog->field()->selectedText(), QString::fromUtf8(c.selected));
        dialog->cancel();
        EXPECT_EQ(test::runTask(std::move(result)), std::nullopt);
    }
}

TEST_F(InputDialogTest, TrimmedTextIsValidatedOnSubmitAndPassedToTheAction) {
    QStringList validated;
    QStringList confirmed;
    InputValidator validator = [&](const QString& text) -> std::optional<QString> {
        validated << text;
        if (text.contains(u'/'))
            return QStringLiteral("名称不能包含 /");
        return std::nullopt;
    };
    auto result = open(echo(&confirmed), validator);
    InputDialog* dialog = topDialog();
    ASSERT_NE(dialog, nullptr);
    auto* errorLabel = dialog->findChild<QLabel*>(QStringLiteral("error"));

    QTest::keyClicks(dialog->field(), QStringLiteral(" a/b "));
    EXPECT_TRUE(validated.isEmpty()); // not while typing
    dialog->confirmButton()->click();
    EXPECT_EQ(validated, QStringList{QStringLiteral("a/b")});
    EXPECT_EQ(dialog->errorText(), QStringLiteral("名称不能包含 /"));
    EXPECT_TRUE(errorLabel->isVisible());
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_TRUE(confirmed.isEmpty());

    dialog->field()->setText(QStringLiteral("\t 新名字  "));
    QTest::keyClick(dialog->field(), Qt::Key_Return);
    EXPECT_EQ(validated.last(), QStringLiteral("新名字"));
    EXPECT_EQ(dialog->errorText(), std::nullopt);
    EXPECT_EQ(confirmed, QStringList{QStringLiteral("新名字")});
    EXPECT_EQ(test::runTask(std::move(result)), QStringLiteral("done:新名字"));
}

TEST_F(InputDialogTest, EnterTwiceStartsOneSubmissionThatShowsBusy) {
    test::DialogGate gate;
    auto result = open(gate.echoAction());
    InputDialog* dialog = topDialog();
    dialog->field()->setText(QStringLiteral("x"));
    QTest::keyClick(dialog->field(), Qt::Key_Return);
    QTest::keyClick(dialog->field(), Qt::Key_Enter);
    dialog->confirmButton()->click();
    EXPECT_EQ(gate.runs, 1);
    EXPECT_TRUE(dialog->isSubmitting());
    EXPECT_FALSE(dialog->confirmButton()->isEnabled());
    EXPECT_TRUE(dialog->confirmButton()->isBusy());
    gate.release();
    EXPECT_EQ(test::runTask(std::move(result)), QStringLiteral("x"));
}

TEST_F(InputDialogTest, CancelWhileSubmittingClosesAtOnceAndDropsTheLateResult) {
    test::DialogGate gate;
    auto result = open(gate.echoAction());
    InputDialog* dialog = topDialog();
    dialog->field()->setText(QStringLiteral("late"));
    dialog->submit();
    ASSERT_TRUE(dialog->cancelButton()->isEnabled());
    dialog->cancelButton()->click();
    EXPECT_EQ(test::runTask(std::move(result)), std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return host->modalLayers().isEmpty(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gate.release();
    ASSERT_TRUE(test::waitUntil([&] { return gate.waiting() == 0; }));
}

TEST_F(InputDialogTest, FailingActionShowsTheErrorUnderTheFieldAndStaysOpen) {
    test::DialogGate gate;
    auto result = open(gate.echoAction());
    InputDialog* dialog = topDialog();
    dialog->field()->setText(QStringLiteral("name"));
    dialog->submit();
    gate.release(QStringLiteral("名称已存在"));
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isSubmitting(); }));
    EXPECT_EQ(dialog->errorText(), t::kActionFailed + QStringLiteral("名称已存在"));
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_TRUE(dialog->confirmButton()->isEnabled());

    // The barrier does not close it.
    QTest::mouseClick(host->topModal(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(dialog->isOpen());

    gate.reset();
    dialog->submit();
    gate.release();
    EXPECT_EQ(test::runTask(std::move(result)), QStringLiteral("name"));
}

TEST_F(InputDialogTest, LocationAndHintAreShownAboveTheField) {
    InputDialogOptions options;
    options.currentLocationText = QStringLiteral("/server/files");
    options.hint = QStringLiteral("输入新文件夹名");
    options.inputHint = QStringLiteral("文件夹名");
    auto result = open(echo(), {}, options);
    InputDialog* dialog = topDialog();
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("currentLocation"))->text(),
              t::kCurrentLocation + QStringLiteral("/server/files"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("hint"))->text(), QStringLiteral("输入新文件夹名"));
    EXPECT_EQ(dialog->field()->placeholderText(), QStringLiteral("文件夹名"));
    dialog->cancel();
    EXPECT_EQ(test::runTask(std::move(result)), std::nullopt);
}

} // namespace
