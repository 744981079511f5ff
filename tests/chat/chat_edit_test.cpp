#include "foundation/delta/delta_document.h"
#include "foundation/delta/delta_editing.h"
#include "support/diag_capture.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "utils/chat_image_folder.h"
#include "utils/chat_utils.h"
#include "widgets/chat/chat_color_panel.h"
#include "widgets/chat/chat_edit.h"
#include "widgets/chat/chat_edit_image_renderer.h"
#include "widgets/chat/chat_edit_toolbar.h"
#include "widgets/chat/chat_image_files.h"
#include "widgets/chat/chat_text_edit.h"
#include "widgets/chat/emoji_grid_view.h"
#include "widgets/chat/emoji_picker.h"
#include "widgets/chat/texts.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/popup_overlay.h"
#include "widgets/popup/popup_overlay_controller.h"
#include "widgets/popup/popup_panel.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <gtest/gtest.h>

namespace orvo {
namespace {

using namespace std::chrono_literals;

const QString kKey = QStringLiteral("draft_message_s1");

Json textOp(const QString& text) {
    return Json{{"insert", text}};
}
Json imageOp(const QString& value) {
    return Json{{"insert", Json{{"image", value}}}};
}
QString docText(const Json& ops) {
    return dumpJsonText(ops);
}

// The editor at the bottom of a 600 px window, as the chat view places it.
class ChatEditTest : public ::testing::Test {
protected:
    ChatEditTest() {
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        column->addStretch(1);
        edit = new ChatEdit(window.get());
        column->addWidget(edit);
    }
    void show(const QString& key = QStringLiteral("s1")) {
        edit->setDraftKey(key);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The first frame's step (a zero timer) runs.
    static void firstFrame() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    ChatTextEdit& text() const { return *edit->textEdit(); }
    Json ops() const { return DeltaDocument::fromTextDocument(*text().document()).ops(); }
    int cursor() const { return text().textCursor().position(); }
    void setOps(const Json& json) {
        DeltaDocument::fromJson(json).writeTo(*text().document(), text().deltaStyle());
    }
    // Typed as one key whose text is `s` (QTest's key clicks take only ASCII).
    void type(const QString& s) {
        QTest::sendKeyEvent(QTest::Press, &text(), Qt::Key_A, s, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &text(), Qt::Key_A, s, Qt::NoModifier);
    }
    // Shown, but before the event loop has run: the first frame's step is still to come.
    void showBeforeTheFirstFrame() {
        edit->setDraftKey(QStringLiteral("s1"));
        window->show();
    }
    QString stored(const QString& key = kKey) { return ctx.preferences().value(key).toString(); }

    test::TestContext ctx;
    std::unique_ptr<QWidget> window;
    ChatEdit* edit = nullptr;
};

TEST_F(ChatEditTest, BlankMessagesAreNotSent) {
    show();
    QSignalSpy sent(edit, &ChatEdit::sendRequested);
    struct Case {
        const char* name;
        Json ops;
        bool sends;
    } cases[] = {
        {"spaces and line breaks", Json::array({textOp(QStringLiteral("  \n \t\n"))}), false},
        {"an image alone", Json::array({imageOp(QStringLiteral("https://example.org/a.png")), textOp("\n")}),
         true},
        {"text with an embed",
         Json::array({textOp(QStringLiteral("看")), imageOp(QStringLiteral("https://example.org/a.png")),
                      textOp(QStringLiteral("图\n"))}),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        setOps(c.ops);
        if (!c.sends) {
            EXPECT_FALSE(ctx.preferences().contains(kKey)); // a blank document removes the draft
        }
        edit->sendMessage();
        ASSERT_EQ(sent.size(), c.sends ? 1 : 0);
        if (c.sends) {
            EXPECT_EQ(sent[0][0].value<Json>(), c.ops);
            EXPECT_TRUE(DeltaDocument::fromTextDocument(*text().document()).isEmpty());
        }
    }
}

TEST_F(ChatEditTest, EnterSendsWhenCollapsedBreaksTheLineWhenExpandedAndWaitsForTheInputMethod) {
    show();
    QSignalSpy sent(edit, &ChatEdit::sendRequested);
    type(QStringLiteral("hi"));
    QTest::keyClick(&text(), Qt::Key_Return);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0][0].value<Json>(), Json::array({textOp(QStringLiteral("hi\n"))}));
    EXPECT_FALSE(ctx.preferences().contains(kKey)); // a send removes the draft

    // An input method composing: Enter is its own, nothing is sent.
    QInputMethodEvent composing(QStringLiteral("ni"), {});
    QCoreApplication::sendEvent(&text(), &composing);
    EXPECT_TRUE(text().isComposing());
    QTest::keyClick(&text(), Qt::Key_Return);
    EXPECT_EQ(sent.size(), 1);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("你"));
    QCoreApplication::sendEvent(&text(), &commit);
    EXPECT_FALSE(text().isComposing());

    setOps(Json::array({textOp(QStringLiteral("第一行\n"))}));
    edit->toggleExpand();
    QTextCursor end = text().textCursor();
    end.setPosition(3);
    text().setTextCursor(end);
    QTest::keyClick(&text(), Qt::Key_Return);
    EXPECT_EQ(sent.size(), 1);
    EXPECT_EQ(text().document()->blockCount(), 2);
    // The send button sends there and collapses.
    edit->sendButton()->click();
    EXPECT_EQ(sent.size(), 2);
    EXPECT_FALSE(edit->isExpanded());
}

TEST_F(ChatEditTest, StoredDraftsOpenExpandedOnlyWhenLong) {
    struct Case {
        const char* name;
        Json ops;
        bool expands;
    } cases[] = {
        {"49 characters and the final line break", Json::array({textOp(QString(49, u'字') + "\n")}), false},
        {"48 characters, an image and the final line break",
         Json::array({textOp(QString(48, u'字')), imageOp(QStringLiteral("https://example.org/a.png")),
                      textOp(QStringLiteral("\n"))}),
         false},
        {"50 characters and the final line break", Json::array({textOp(QString(50, u'字') + "\n")}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.preferences().setValue(kKey, docText(c.ops));
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        edit = new ChatEdit(window.get());
        showBeforeTheFirstFrame();
        EXPECT_EQ(ops(), c.ops);
        EXPECT_EQ(cursor(), 0); // until the first frame
        firstFrame();
        EXPECT_EQ(edit->isExpanded(), c.expands);
        EXPECT_EQ(cursor(), text().document()->characterCount() - 1);
        EXPECT_EQ(stored(), docText(c.ops)); // loading saves nothing new
    }
}

TEST_F(ChatEditTest, DraftsFollowTheKeyAndStayBehindTheNoPermissionBox) {
    const QString draft = docText(Json::array({textOp(QStringLiteral("没写完的话\n"))}));
    ctx.preferences().setValue(kKey, draft);
    edit->setCanSend(false);
    show();
    firstFrame();
    EXPECT_TRUE(edit->noPermissionBox()->isVisible());
    EXPECT_FALSE(text().isVisible());
    EXPECT_EQ(edit->height(), edit->noPermissionBox()->sizeHint().height());
    // The hidden document holds the draft; changing it stores nothing.
    EXPECT_EQ(DeltaDocument::fromTextDocument(*text().document()).toJsonText(), draft);
    QTextCursor c(text().document());
    c.insertText(QStringLiteral("改动"));
    edit->sendMessage();
    EXPECT_EQ(stored(), draft);

    edit->setCanSend(true);
    EXPECT_FALSE(edit->noPermissionBox()->isVisible());
    EXPECT_EQ(edit->height(), ChatEdit::kHeight);
    setOps(Json::array({textOp(QStringLiteral("一\n"))}));
    EXPECT_EQ(stored(), docText(Json::array({textOp(QStringLiteral("一\n"))})));
    // A new key: saved under it from the next change on; the old draft stays.
    edit->setDraftKey(QStringLiteral("s2"));
    setOps(Json::array({textOp(QStringLiteral("二\n"))}));
    EXPECT_EQ(stored(), docText(Json::array({textOp(QStringLiteral("一\n"))})));
    EXPECT_EQ(stored(QStringLiteral("draft_message_s2")),
              docText(Json::array({textOp(QStringLiteral("二\n"))})));
}

TEST_F(ChatEditTest, AnUnreadableDraftLeavesTheEditorEmpty) {
    test::DiagCapture diag;
    ctx.preferences().setValue(kKey, QStringLiteral("[{\"insert\": 3}]"));
    show();
    EXPECT_TRUE(DeltaDocument::fromTextDocument(*text().document()).isEmpty());
    EXPECT_TRUE(diag.contains(chat_texts::kLoadDraftFailed));
}

TEST_F(ChatEditTest, TheFrameGrowsOverTheAnimationAndJumpsBackOnCollapse) {
    show();
    ASSERT_EQ(edit->height(), ChatEdit::kHeight);
    edit->toggleExpand();
    QVariantAnimation& animation = *edit->expandAnimation();
    animation.pause();
    const int top = qRound(0.8 * window->height());
    struct Step {
        int ms;
        int height;
    } steps[] = {{0, 100}, {100, 100 + (top - 100) / 2}, {200, top}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.ms);
        animation.setCurrentTime(s.ms);
        EXPECT_NEAR(edit->height(), s.height, 1);
    }
    EXPECT_TRUE(edit->toolbar()->isVisible());
    EXPECT_TRUE(text().hasFocus() || !QApplication::focusWidget()); // offscreen windows may not take focus
    // The window grows: the frame follows.
    window->resize(800, 700);
    QCoreApplication::processEvents();
    EXPECT_NEAR(edit->height(), qRound(0.8 * 700), 1);
    edit->toggleExpand();
    EXPECT_EQ(edit->height(), ChatEdit::kHeight);
    EXPECT_FALSE(edit->toolbar()->isVisible());
}

TEST_F(ChatEditTest, TheExpandButtonsFollowTheirFlag) {
    show();
    EXPECT_FALSE(edit->expandButton()->isVisible());
    edit->setShowExpandButton(true);
    EXPECT_TRUE(edit->expandButton()->isVisible());
    edit->expandButton()->click();
    EXPECT_TRUE(edit->isExpanded());
    EXPECT_FALSE(edit->expandButton()->isVisible());
    EXPECT_TRUE(edit->collapseButton()->isVisible());
    edit->collapseButton()->click();
    EXPECT_FALSE(edit->isExpanded());
}

TEST_F(ChatEditTest, EmojiGoBeforeTheFinalBreakUntilTheCursorIsPlacedThenOverTheSelection) {
    ctx.preferences().setValue(kKey, docText(Json::array({textOp(QStringLiteral("你好\n"))})));
    showBeforeTheFirstFrame();
    ASSERT_EQ(cursor(), 0); // set with the document, not placed by the user
    edit->insertEmoji(QStringLiteral("😀"));
    EXPECT_EQ(ops(), Json::array({textOp(QStringLiteral("你好😀\n"))}));
    EXPECT_EQ(cursor(), 4); // the emoji counts two UTF-16 units

    QTextCursor select(text().document());
    select.setPosition(0);
    select.setPosition(1, QTextCursor::KeepAnchor);
    text().setTextCursor(select);
    edit->insertEmoji(QStringLiteral("👍"));
    EXPECT_EQ(ops(), Json::array({textOp(QStringLiteral("👍好😀\n"))}));
    EXPECT_EQ(cursor(), 2);
    EXPECT_EQ(stored(), docText(Json::array({textOp(QStringLiteral("👍好😀\n"))})));
}

TEST_F(ChatEditTest, TheEmojiMenuOpensInsideTheWindowAndAChoiceClosesIt) {
    auto* host = new OverlayHost(window.get());
    host->setAnimationsEnabled(false);
    show();
    edit->emojiButton()->click();
    ASSERT_TRUE(edit->emojiMenu()->isOpen());
    auto* picker = qobject_cast<EmojiPicker*>(edit->emojiMenu()->panel()->content());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->width(), ChatEdit::kEmojiPickerWidth);
    ASSERT_TRUE(test::waitUntil([&] { return !picker->isLoading(); }));
    // No room below the bottom bar: the menu is shifted inside the window.
    EXPECT_LE(edit->emojiMenu()->panel()->boxGeometry().bottom(), host->height() - 1);
    EmojiGridView* grid = picker->page(0);
    const QString first = grid->entries().first().emoji;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(0).center());
    EXPECT_FALSE(edit->emojiMenu()->isOpen());
    EXPECT_EQ(ops(), Json::array({textOp(first + "\n")}));
    // The button closes an open menu too.
    edit->emojiButton()->click();
    ASSERT_TRUE(edit->emojiMenu()->isOpen());
    edit->emojiMenu()->controller()->toggleOverlay();
    EXPECT_FALSE(edit->emojiMenu()->isOpen());
}

TEST_F(ChatEditTest, ToolbarTogglesFollowTheCursorAndFormatTheSelection) {
    show();
    edit->toggleExpand();
    setOps(Json::array(
        {Json{{"insert", "粗"}, {"attributes", {{"bold", true}}}}, textOp(QStringLiteral("细\n"))}));
    QTextCursor c(text().document());
    c.setPosition(1);
    text().setTextCursor(c);
    ChatEditToolbar& bar = *edit->toolbar();
    EXPECT_TRUE(bar.toggleButton(ChatEditToolbar::Toggle::Bold)->isChecked());
    c.setPosition(2);
    text().setTextCursor(c);
    EXPECT_FALSE(bar.toggleButton(ChatEditToolbar::Toggle::Bold)->isChecked());

    c.setPosition(1);
    c.setPosition(2, QTextCursor::KeepAnchor);
    text().setTextCursor(c);
    bar.toggleButton(ChatEditToolbar::Toggle::Strike)->click();
    EXPECT_TRUE(bar.toggleButton(ChatEditToolbar::Toggle::Strike)->isChecked());
    bar.applyColor(DeltaInlineKey::Color, QStringLiteral("#e53935"));
    bar.applyColor(DeltaInlineKey::Background, QStringLiteral("#c8e6c9"));
    bar.toggleButton(ChatEditToolbar::Toggle::Quote)->click();
    const Json out = ops();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].at("attributes").at("strike"), true);
    EXPECT_EQ(out[1].at("attributes").at("color"), "#e53935");
    EXPECT_EQ(out[1].at("attributes").at("background"), "#c8e6c9");
    EXPECT_EQ(out[2].at("attributes").at("blockquote"), true);
    bar.applyColor(DeltaInlineKey::Color, QString()); // "清除"
    EXPECT_FALSE(ops()[1].at("attributes").contains("color"));
}

TEST_F(ChatEditTest, AColourSwatchColoursTheSelectionAndClosesItsPanel) {
    auto* host = new OverlayHost(window.get());
    host->setAnimationsEnabled(false);
    show();
    edit->toggleExpand();
    setOps(Json::array({textOp(QStringLiteral("红色\n"))}));
    QTextCursor c(text().document());
    c.setPosition(0);
    c.setPosition(2, QTextCursor::KeepAnchor);
    text().setTextCursor(c);
    PopupOverlay* menu = edit->toolbar()->colorMenu(DeltaInlineKey::Background);
    menu->findChild<QAbstractButton*>()->click();
    ASSERT_TRUE(menu->isOpen());
    auto* panel = qobject_cast<ChatColorPanel*>(menu->panel()->content());
    ASSERT_NE(panel, nullptr);
    const int swatch = 4;
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->swatchRect(swatch).center());
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(ops()[0].at("attributes").at("background").get<QString>(), ChatColorPanel::palette()[swatch]);
}

class ChatEditImageTest : public ChatEditTest {
protected:
    ChatEditImageTest() { folder = chatImageFolder(ctx->config()); }
    void paste(const QImage& image) {
        auto* mime = new QMimeData;
        mime->setImageData(image);
        QGuiApplication::clipboard()->setMimeData(mime);
        text().paste();
    }
    QStringList images() const {
        QStringList out;
        for (const Json& op : ops())
            if (op.at("insert").is_object())
                out << op.at("insert").at("image").get<QString>();
        return out;
    }
    QString folder;
};

TEST_F(ChatEditImageTest, TwoPastesInOneMillisecondGiveTwoFilesInAnOwnerOnlyFolder) {
    show();
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(Qt::red);
    paste(image);
    paste(image);
    const QStringList pasted = images();
    ASSERT_EQ(pasted.size(), 2);
    const QString name = ChatImageFiles::pastedFileName(ctx.clock().now());
    EXPECT_EQ(name, QStringLiteral("image-file-2026-01-15T12_00_00.000.png"));
    EXPECT_EQ(QFileInfo(pasted[0]).fileName(), name);
    EXPECT_EQ(QFileInfo(pasted[1]).fileName(), QStringLiteral("image-file-2026-01-15T12_00_00.000-2.png"));
    for (const QString& path : pasted) {
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
        EXPECT_EQ(QImage(path).size(), image.size());
    }
    const QFileDevice::Permissions permissions = QFile::permissions(folder);
    EXPECT_TRUE(
        permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
}

TEST_F(ChatEditImageTest, AFailingWriteInsertsNothingAndTextStillPastesAsText) {
    show();
    // Something that is not a folder where the folder belongs.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    paste(image);
    EXPECT_TRUE(DeltaDocument::fromTextDocument(*text().document()).isEmpty());

    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("纯文本"));
    QGuiApplication::clipboard()->setMimeData(mime);
    text().paste();
    EXPECT_EQ(ops(), Json::array({textOp(QStringLiteral("纯文本\n"))}));
}

TEST_F(ChatEditImageTest, APickedFileIsCopiedAndTheCopyInserted) {
    show();
    edit->toggleExpand();
    QTemporaryDir elsewhere;
    const QString original = QDir(elsewhere.path()).filePath(QStringLiteral("截图 1.PNG"));
    QImage image(5, 5, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(original, "PNG"));
    type(QStringLiteral("看"));
    QTextCursor start(text().document());
    text().setTextCursor(start);

    edit->insertPickedImage(original);
    const QStringList inserted = images();
    ASSERT_EQ(inserted.size(), 1);
    const QFileInfo copy(inserted[0]);
    EXPECT_NE(copy.absoluteFilePath(), QFileInfo(original).absoluteFilePath());
    EXPECT_EQ(copy.absolutePath(), QFileInfo(folder).absoluteFilePath());
    EXPECT_EQ(copy.suffix(), QStringLiteral("png"));
    EXPECT_EQ(QImage(copy.absoluteFilePath()).size(), image.size());
    // A second later the cursor goes after the last image.
    text().setTextCursor(QTextCursor(text().document()));
    ASSERT_TRUE(test::waitUntil([&] { return !ctx.clock().sleeps().empty() && cursor() == 1; }));
    EXPECT_EQ(ctx.clock().sleeps().back(), std::chrono::milliseconds(ChatEdit::kPickedImageFocusMs));
    // The original may go: the message keeps its own copy.
    QFile::remove(original);
    EXPECT_TRUE(copy.exists());

    edit->insertPickedImage(QDir(elsewhere.path()).filePath(QStringLiteral("missing.png")));
    EXPECT_EQ(images().size(), 1);
    EXPECT_EQ(ctx.toasts().errors(), QStringList{chat_texts::kImageCopyFailed});
}

// The picked picture replaces the box it is first laid out in as soon as it has loaded.
TEST_F(ChatEditImageTest, APickedPictureShowsOnceLoadedInsteadOfItsBox) {
    show();
    edit->toggleExpand();
    QTemporaryDir elsewhere;
    const QString original = QDir(elsewhere.path()).filePath(QStringLiteral("small.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(original, "PNG"));
    edit->insertPickedImage(original);
    ASSERT_EQ(images().size(), 1);
    auto lineHeight = [&] {
        const QTextBlock block = text().document()->begin();
        return text().document()->documentLayout()->blockBoundingRect(block).height();
    };
    ASSERT_TRUE(test::waitUntil([&] { return lineHeight() < ChatEditImageRenderer::kMaxSize.height(); }))
        << "still the " << ChatEditImageRenderer::kMaxSize.height() << " px box";
    EXPECT_GE(lineHeight(), image.height());
}

} // namespace
} // namespace orvo
