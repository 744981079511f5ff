#include "fake_color_scheme.h"
#include "overlay_fixture.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/form/dropdown_menu_list.h"
#include "widgets/form/verify_code_input.h"
#include "widgets/popup/popup_panel.h"

#include <QEnterEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

void hover(QWidget* w, bool in) {
    if (in) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(w, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
    }
}

class FormFieldTest : public test::OverlayFixture {
protected:
    FormFieldTest() { EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get())); }
};

const DropdownOptions kGames = {
    {QStringLiteral("请选择游戏"), QString()},
    {QStringLiteral("我的世界"), QStringLiteral("mc")},
    {QStringLiteral("泰拉瑞亚"), QStringLiteral("terraria")},
};

} // namespace

TEST_F(FormFieldTest, TextFieldReportsEveryEditWithTheWholeText) {
    auto* field = new AppTextField(page.get());
    field->setHintText(QStringLiteral("请输入昵称"));
    field->show();
    QSignalSpy changed(field, &AppTextField::changed);
    QSignalSpy submitted(field, &AppTextField::submitted);

    field->setText(QStringLiteral("ab")); // the host's own text: nothing reported
    EXPECT_EQ(changed.count(), 0);
    field->lineEdit()->setCursorPosition(2);
    QTest::keyClicks(field->lineEdit(), QStringLiteral("cd"));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toString(), "abc");
    EXPECT_EQ(changed.at(1).at(0).toString(), "abcd");

    QTest::keyClick(field->lineEdit(), Qt::Key_Return); // one line: Enter adds no line
    EXPECT_EQ(field->text(), "abcd");
    ASSERT_EQ(submitted.count(), 1);
    EXPECT_EQ(submitted.at(0).at(0).toString(), "abcd");
    EXPECT_EQ(field->lineEdit()->placeholderText(), "请输入昵称");
}

TEST_F(FormFieldTest, MultiLineFieldTakesEnterAsANewLine) {
    auto* field = new AppTextField(page.get());
    field->setText(QStringLiteral("第一行"));
    field->setMaxLines(3); // the text survives the change of editor
    field->show();
    ASSERT_NE(field->textEdit(), nullptr);
    EXPECT_EQ(field->lineEdit(), nullptr);
    EXPECT_EQ(field->text(), "第一行");
    const int threeLines = field->sizeHint().height();
    QSignalSpy changed(field, &AppTextField::changed);
    field->textEdit()->moveCursor(QTextCursor::End);
    QTest::keyClick(field->textEdit(), Qt::Key_Return);
    QTest::keyClicks(field->textEdit(), QStringLiteral("x"));
    EXPECT_EQ(field->text(), "第一行\nx");
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toString(), "第一行\nx");
    field->setMaxLines(1);
    EXPECT_LT(field->sizeHint().height(), threeLines);
}

TEST_F(FormFieldTest, InnerEditorsFollowTheTheme) {
    auto& theme = ctx->provide<ThemeProvider>(std::make_unique<ThemeProvider>(
        ctx.preferences(), std::make_unique<test::FakeColorScheme>(false), ThemeProviderOptions{false}));
    auto* field = new AppTextField(page.get());
    auto* code = new VerifyCodeInput(page.get());
    auto textOf = [](QWidget* editor) { return editor->palette().color(QPalette::Active, QPalette::Text); };
    EXPECT_EQ(textOf(field->lineEdit()), ThemeHelper::textColor());
    theme.setThemeType(ThemeType::Light);
    ASSERT_NE(ThemeHelper::textColor(), QColor(Qt::white));
    EXPECT_EQ(textOf(field->lineEdit()), ThemeHelper::textColor());
    EXPECT_EQ(textOf(code->lineEdit()), ThemeHelper::textColor());
    EXPECT_EQ(code->lineEdit()->palette().color(QPalette::Active, QPalette::PlaceholderText),
              ThemeHelper::secondaryTextColor());
}

TEST_F(FormFieldTest, DisabledTextFieldTakesNoInput) {
    auto* field = new AppTextField(page.get());
    field->setText(QStringLiteral("固定"));
    field->setEnabled(false);
    field->show();
    QSignalSpy changed(field, &AppTextField::changed);
    field->setFocus();
    EXPECT_FALSE(field->hasInputFocus());
    QTest::keyClicks(field->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(field->text(), "固定");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(field->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(field->lineEdit()->cursor().shape(), Qt::ForbiddenCursor);
    field->setEnabled(true);
    EXPECT_EQ(field->lineEdit()->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(FormFieldTest, DropdownReportsOnlyANewChoiceAndKeepsItsValue) {
    auto* field = new DropdownField(page.get());
    field->setOptions(kGames);
    field->setValue(QStringLiteral("mc"));
    field->setGeometry(50, 50, 300, DropdownField::kHeight);
    field->show();
    QSignalSpy changed(field, &DropdownField::changed);
    EXPECT_EQ(field->shownLabel(), "我的世界");

    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(field->isMenuOpen());
    DropdownMenuList* list = field->menuList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->options().size(), 3);
    // The menu is as wide as the field, right below it.
    const QRect box = host->findChild<PopupPanel*>()->boxGeometry();
    EXPECT_EQ(box.width(), 300);
    EXPECT_GT(box.top(), 50 + DropdownField::kHeight);

    QTest::mouseClick(list, Qt::LeftButton, {}, list->entryRect(1).center()); // the chosen one again
    EXPECT_FALSE(field->isMenuOpen());
    EXPECT_EQ(changed.count(), 0);

    field->openMenu();
    QTest::mouseClick(field->menuList(), Qt::LeftButton, {}, field->menuList()->entryRect(2).center());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), "terraria");
    EXPECT_EQ(field->shownLabel(), "我的世界"); // until the host passes the new value
    field->setValue(QStringLiteral("terraria"));
    EXPECT_EQ(field->shownLabel(), "泰拉瑞亚");

    field->openMenu();
    QTest::keyClick(field->menuList(), Qt::Key_Down);
    QTest::keyClick(field->menuList(), Qt::Key_Return); // the prompt entry: value ""
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toString(), QString());
}

TEST_F(FormFieldTest, DropdownOutsideTapClosesWithoutClickingThrough) {
    auto* behind = new QPushButton(QStringLiteral("behind"), page.get());
    behind->setGeometry(400, 400, 200, 100);
    behind->show();
    auto* field = new DropdownField(page.get());
    field->setOptions(kGames);
    field->setGeometry(50, 50, 300, DropdownField::kHeight);
    field->show();
    QCoreApplication::processEvents();
    QSignalSpy pressed(behind, &QPushButton::clicked);
    QSignalSpy changed(field, &DropdownField::changed);
    field->openMenu();
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, QPoint(500, 450));
    EXPECT_FALSE(field->isMenuOpen());
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(FormFieldTest, DisabledDropdownNeitherOpensNorHovers) {
    auto* field = new DropdownField(page.get());
    field->setOptions(kGames);
    field->show();
    hover(field, true);
    EXPECT_TRUE(field->isHovered());
    field->setEnabled(false);
    EXPECT_FALSE(field->isHovered());
    hover(field, true);
    EXPECT_FALSE(field->isHovered()); // enter sets hovered only when enabled
    field->openMenu();
    EXPECT_FALSE(field->isMenuOpen());
    field->setEnabled(true);
    hover(field, true);
    hover(field, false);
    EXPECT_FALSE(field->isHovered());
}

TEST_F(FormFieldTest, LongDropdownMenuScrollsWithinItsMaximum) {
    DropdownOptions many;
    for (int i = 0; i < 40; ++i)
        many.append({QStringLiteral("选项 %1").arg(i), QString::number(i)});
    auto* field = new DropdownField(page.get());
    field->setOptions(many);
    field->setValue(QStringLiteral("35"));
    field->setGeometry(50, 20, 300, DropdownField::kHeight);
    field->show();
    field->openMenu();
    const QRect box = host->findChild<PopupPanel*>()->boxGeometry();
    EXPECT_EQ(box.height(), DropdownField::kMenuMaxHeight);
    // The chosen entry is scrolled into view.
    DropdownMenuList* list = field->menuList();
    const QRect entry(list->mapTo(page.get(), list->entryRect(35).topLeft()), list->entryRect(35).size());
    EXPECT_TRUE(box.contains(entry.center()));
}
