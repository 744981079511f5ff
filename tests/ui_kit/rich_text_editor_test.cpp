#include "support/run_task.h"
#include "support/test_context.h"
#include "theme/app_theme.h"
#include "widgets/rich_text/rich_text_edit.h"
#include "widgets/rich_text/rich_text_editor.h"
#include "widgets/rich_text/rich_text_theme.h"
#include "widgets/rich_text/rich_text_toolbar.h"
#include "widgets/rich_text/rich_text_viewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

const QString kEmpty = QStringLiteral(R"([{"insert":"\n"}])");

class RichTextEditorTest : public ::testing::Test {
protected:
    // Lets the deferred replacement of a new value run.
    static void nextTurn() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    static void select(RichTextEditor& editor, int anchor, int position) {
        QTextCursor c = editor.textEdit()->textCursor();
        c.setPosition(anchor);
        c.setPosition(position, QTextCursor::KeepAnchor);
        editor.textEdit()->setTextCursor(c);
    }

    test::TestContext ctx;
};

TEST_F(RichTextEditorTest, TextsThatAreNoDocumentStartEmptyAndTheFirstEditReportsAFullDocument) {
    const QString cases[] = {QString(), QStringLiteral(""), QStringLiteral("just plain words"),
                             QStringLiteral(R"([{"insert":"no final break"}])"), QStringLiteral("[{")};
    for (const QString& value : cases) {
        SCOPED_TRACE(value.toStdString());
        RichTextEditor editor(value);
        editor.setPlaceholder(QStringLiteral("在这里输入你的个人介绍..."));
        EXPECT_EQ(editor.value(), kEmpty);
        EXPECT_TRUE(editor.textEdit()->toPlainText().isEmpty()); // so the placeholder shows
        QSignalSpy changed(&editor, &RichTextEditor::changed);
        QTest::keyClicks(editor.textEdit(), QStringLiteral("hi"));
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.last().at(0).toString(), QStringLiteral(R"([{"insert":"hi\n"}])"));
    }
}

TEST_F(RichTextEditorTest, InlineTogglesWriteTheirAttributeOnTheSelection) {
    struct Case {
        RichTextToggle toggle;
        const char* key;
    };
    const Case cases[] = {{RichTextToggle::Bold, "bold"},
                          {RichTextToggle::Italic, "italic"},
                          {RichTextToggle::Underline, "underline"},
                          {RichTextToggle::Code, "code"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        RichTextEditor editor(QStringLiteral(R"([{"insert":"hello world\n"}])"));
        select(editor, 0, 5);
        QSignalSpy changed(&editor, &RichTextEditor::changed);
        QAbstractButton* button = editor.toolbar()->button(c.toggle);
        EXPECT_FALSE(button->isChecked());
        button->click();
        const QString expected =
            QStringLiteral(R"([{"insert":"hello","attributes":{"%1":true}},{"insert":" world\n"}])")
                .arg(QLatin1String(c.key));
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.last().at(0).toString(), expected);
        EXPECT_TRUE(button->isChecked());
        // A second click clears it again.
        button->click();
        EXPECT_EQ(editor.value(), QStringLiteral(R"([{"insert":"hello world\n"}])"));
        EXPECT_FALSE(button->isChecked());
    }
}

TEST_F(RichTextEditorTest, ToggleWithoutSelectionFormatsTheNextTypedText) {
    RichTextEditor editor(QStringLiteral(R"([{"insert":"ab\n"}])"));
    select(editor, 1, 1);
    QSignalSpy changed(&editor, &RichTextEditor::changed);
    editor.toolbar()->button(RichTextToggle::Bold)->click();
    EXPECT_EQ(changed.size(), 1); // a toggle reports even when the text is unchanged
    EXPECT_TRUE(editor.toolbar()->button(RichTextToggle::Bold)->isChecked());
    QTest::keyClicks(editor.textEdit(), QStringLiteral("X"));
    EXPECT_EQ(
        editor.value(),
        QStringLiteral(R"([{"insert":"a"},{"insert":"X","attributes":{"bold":true}},{"insert":"b\n"}])"));
}

TEST_F(RichTextEditorTest, QuoteAndCodeShowAndTheQuoteToggleRemovesTheLineAttribute) {
    const QString value = QStringLiteral(
        R"j([{"insert":"say "},{"insert":"x()","attributes":{"code":true}},{"insert":"\n","attributes":{"blockquote":true}},{"insert":"next\n"}])j");
    RichTextEditor editor(value);
    EXPECT_EQ(editor.value(), value);
    select(editor, 5, 5);
    EXPECT_TRUE(editor.toolbar()->button(RichTextToggle::Code)->isChecked());
    EXPECT_TRUE(editor.toolbar()->button(RichTextToggle::Blockquote)->isChecked());
    QTextCursor c = editor.textEdit()->textCursor();
    EXPECT_TRUE(c.charFormat().fontItalic()); // quote lines look italic
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("monospace"));

    QSignalSpy changed(&editor, &RichTextEditor::changed);
    editor.toolbar()->button(RichTextToggle::Blockquote)->click();
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(
        changed.last().at(0).toString(),
        QStringLiteral(
            R"j([{"insert":"say "},{"insert":"x()","attributes":{"code":true}},{"insert":"\nnext\n"}])j"));
    EXPECT_FALSE(editor.toolbar()->button(RichTextToggle::Blockquote)->isChecked());

    // And on again: only the line of the caret becomes a quote.
    editor.toolbar()->button(RichTextToggle::Blockquote)->click();
    EXPECT_EQ(editor.value(), value);
}

TEST_F(RichTextEditorTest, MovingTheCaretReportsTheUnchangedDocument) {
    const QString value = QStringLiteral(R"([{"insert":"hello\n"}])");
    RichTextEditor editor(value);
    QSignalSpy changed(&editor, &RichTextEditor::changed);
    select(editor, 3, 3);
    select(editor, 1, 4);
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(0).at(0).toString(), value);
    EXPECT_EQ(changed.at(1).at(0).toString(), value);
}

TEST_F(RichTextEditorTest, FeedingTheReportedTextBackKeepsCaretAndUndo) {
    RichTextEditor editor;
    QString last;
    QObject::connect(&editor, &RichTextEditor::changed, &editor, [&](const QString& v) {
        last = v;
        editor.setValue(v); // as both hosts do
    });
    QTest::keyClicks(editor.textEdit(), QStringLiteral("abc"));
    nextTurn();
    EXPECT_EQ(editor.value(), QStringLiteral(R"([{"insert":"abc\n"}])"));
    EXPECT_EQ(last, editor.value());
    EXPECT_EQ(editor.textEdit()->textCursor().position(), 3);
    EXPECT_TRUE(editor.textEdit()->document()->isUndoAvailable());
}

TEST_F(RichTextEditorTest, ANewValueReplacesAfterTheTurnAndKeepsTheSelectionWhereItFits) {
    struct Case {
        const char* name;
        int anchor, position;
        const char* next;
        int expectAnchor, expectPosition;
    };
    const Case cases[] = {
        {"selection inside the new document", 1, 3, R"([{"insert":"HELLO WORLD\n"}])", 1, 3},
        {"caret beyond the end of a shorter one", 9, 9, R"([{"insert":"ab\n"}])", 0, 0},
        {"selection that starts inside and ends beyond", 1, 9, R"([{"insert":"abc\n"}])", 1, 3},
        {"caret exactly at the new end", 3, 3, R"([{"insert":"ab\n"}])", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichTextEditor editor(QStringLiteral(R"([{"insert":"hello world\n"}])"));
        select(editor, c.anchor, c.position);
        QSignalSpy changed(&editor, &RichTextEditor::changed);
        editor.setValue(QString::fromUtf8(c.next));
        EXPECT_EQ(editor.value(), QStringLiteral(R"([{"insert":"hello world\n"}])")); // not yet
        nextTurn();
        EXPECT_EQ(editor.value(), QString::fromUtf8(c.next));
        EXPECT_EQ(editor.textEdit()->textCursor().anchor(), c.expectAnchor);
        EXPECT_EQ(editor.textEdit()->textCursor().position(), c.expectPosition);
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.at(0).at(0).toString(), QString::fromUtf8(c.next));
    }
}

TEST_F(RichTextEditorTest, ValueRulesOfTheHost) {
    RichTextEditor editor(QStringLiteral(R"([{"insert":"one\n"}])"));
    // The same argument again is no new value, whatever the editor holds now.
    QTest::keyClicks(editor.textEdit(), QStringLiteral("x"));
    editor.setValue(QStringLiteral(R"([{"insert":"one\n"}])"));
    nextTurn();
    EXPECT_EQ(editor.value(), QStringLiteral(R"([{"insert":"xone\n"}])"));

    // Several values in one turn: the last one wins.
    editor.setValue(QStringLiteral(R"([{"insert":"two\n"}])"));
    editor.setValue(QStringLiteral("plain text"));
    editor.setValue(QStringLiteral(R"([{"insert":"three\n"}])"));
    nextTurn();
    EXPECT_EQ(editor.value(), QStringLiteral(R"([{"insert":"three\n"}])"));

    // A text that is no document empties the editor.
    editor.setValue(QStringLiteral("plain text"));
    nextTurn();
    EXPECT_EQ(editor.value(), kEmpty);
}

TEST_F(RichTextEditorTest, AnEditorRemovedBeforeTheReplacementRunsIsLeftAlone) {
    auto* editor = new RichTextEditor(QStringLiteral(R"([{"insert":"one\n"}])"));
    int reports = 0;
    QObject::connect(editor, &RichTextEditor::changed, [&] { ++reports; });
    editor->setValue(QStringLiteral(R"([{"insert":"two\n"}])"));
    delete editor;
    nextTurn();
    EXPECT_EQ(reports, 0);
}

TEST_F(RichTextEditorTest, PastingInsertsPlainTextInTheCaretsFormat) {
    RichTextEditor editor(QStringLiteral(R"([{"insert":"ab\n"}])"));
    select(editor, 1, 1);
    auto* mime = new QMimeData;
    mime->setHtml(QStringLiteral("<b style='color:red'>X</b><img src='file:///etc/passwd'>"));
    mime->setText(QStringLiteral("X\r\nY\u2029Z\uFFFC"));
    QApplication::clipboard()->setMimeData(mime);
    editor.textEdit()->paste();
    EXPECT_EQ(editor.value(), QStringLiteral(R"([{"insert":"aX\nY\nZb\n"}])"));

    // With bold toggled at the caret, pasted text is typed bold like any other input.
    select(editor, 0, 0);
    editor.toolbar()->button(RichTextToggle::Bold)->click();
    QApplication::clipboard()->setText(QStringLiteral("Q"));
    editor.textEdit()->paste();
    EXPECT_EQ(editor.value(),
              QStringLiteral(R"([{"insert":"Q","attributes":{"bold":true}},{"insert":"aX\nY\nZb\n"}])"));
}

TEST_F(RichTextEditorTest, ShiftEnterStartsARealLine) {
    RichTextEditor editor;
    QTest::keyClicks(editor.textEdit(), QStringLiteral("a"));
    QTest::keyClick(editor.textEdit(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(editor.textEdit(), QStringLiteral("b"));
    EXPECT_EQ(editor.value(), QStringLiteral(R"([{"insert":"a\nb\n"}])"));
}

TEST_F(RichTextEditorTest, ViewerShowsDocumentsReadOnlyUpToItsHeight) {
    RichTextViewer viewer;
    viewer.resize(300, 10);
    viewer.show();
    viewer.setMaximumViewHeight(60);
    viewer.setDocumentText(QStringLiteral("<b>not a document</b>"));
    EXPECT_TRUE(viewer.toPlainText().isEmpty());
    EXPECT_TRUE(viewer.isReadOnly());

    viewer.setDocumentText(QStringLiteral(R"([{"insert":"line\n"}])"));
    const int oneLine = viewer.height();
    EXPECT_GT(oneLine, 10);
    EXPECT_LT(oneLine, 60);

    viewer.setDocumentText(QStringLiteral(R"([{"insert":"1\n2\n3\n4\n5\n6\n7\n"}])"));
    EXPECT_EQ(viewer.height(), 60);
}

TEST_F(RichTextEditorTest, EditorAndViewerDrawWithTheThemesWholeFamilyList) {
    // The whole list, not its first family: emoji then come from the theme's colour emoji font.
    const QStringList families = AppTheme::fontFamilies();
    ASSERT_GT(families.size(), 1);
    EXPECT_EQ(RichTextTheme::deltaStyle().font().families(), families);
    RichTextEditor editor(QStringLiteral(R"([{"insert":"好 😂\n"}])"));
    EXPECT_EQ(editor.textEdit()->document()->defaultFont().families(), families);
    RichTextViewer viewer;
    viewer.setDocumentText(QStringLiteral(R"([{"insert":"🎮\n"}])"));
    EXPECT_EQ(viewer.document()->defaultFont().families(), families);
}

} // namespace
