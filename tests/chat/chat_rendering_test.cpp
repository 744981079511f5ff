#include "chat_fixtures.h"
#include "custom/custom_image_embed_builder.h"
#include "foundation/delta/delta_document.h"
#include "support/file_read_watch.h"
#include "support/png_bytes.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "theme/app_theme.h"
#include "utils/chat_image_folder.h"
#include "utils/image_loader.h"
#include "widgets/chat/channel_invite_widget.h"
#include "widgets/chat/chat_emoji_pictures.h"
#include "widgets/chat/chat_history_model.h"
#include "widgets/chat/chat_history_view.h"
#include "widgets/chat/chat_message_delegate.h"
#include "widgets/chat/chat_message_group_widget.h"
#include "widgets/chat/chat_row_resources.h"
#include "widgets/chat/chat_selection_overlay.h"
#include "widgets/chat/chat_text_content.h"
#include "widgets/chat/chat_text_layout.h"
#include "widgets/chat/chat_widget.h"
#include "widgets/chat/game_invite_widget.h"
#include "widgets/dialogs/safe_text_browser.h"
#include "widgets/rich_text/rich_text_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTcpServer>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <gtest/gtest.h>

namespace orvo {
namespace {

const QDateTime kTime = test::at(2024, 3, 5, 9, 0);

QString paragraph(const QString& text) {
    return test::deltaText(Json::array({Json{{"insert", text.toStdString() + "\n"}}}));
}

QString withImage(const QString& address) {
    return test::deltaText(
        Json::array({Json{{"insert", "看图\n"}}, Json{{"insert", {{"image", address.toStdString()}}}},
                     Json{{"insert", "\n"}}}));
}

TEST(ChatTextContentTest, EveryTextIsDrawnByTheFirstRuleThatFits) {
    struct Case {
        const char* text;
        ChatTextKind kind;
    } cases[] = {
        {"", ChatTextKind::Empty},
        {"晚上开黑吗", ChatTextKind::Plain},
        {"<b>x</b>", ChatTextKind::Html},
        {"[]", ChatTextKind::Plain},                      // an empty list is no document
        {"[{\"insert\":\"<b>半截\"", ChatTextKind::Html}, // broken JSON holding both brackets
        {"[{\"insert\":\"半截\"", ChatTextKind::Plain},   // broken JSON without them
        {"a < b", ChatTextKind::Plain},                   // only one of them
        {"{\"insert\":\"x\\n\"}", ChatTextKind::Plain},   // JSON, but no list
        {"[{\"insert\":\"你好\\n\"}]", ChatTextKind::Rich},
        {"[{\"insert\":\"图\\n\"},{\"insert\":{\"image\":\"https://cdn.test/a.png\"}},{\"insert\":\"\\n\"}]",
         ChatTextKind::Rich},
        {"[{\"insert\":\"no final break\"}]", ChatTextKind::Plain}, // not a valid document
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ChatTextContent content = _buildTextContent(QString::fromUtf8(c.text));
        EXPECT_EQ(content.kind, c.kind);
        EXPECT_EQ(content.document.has_value(), c.kind == ChatTextKind::Rich);
    }
}

class ChatRowsTest : public ::testing::Test {
protected:
    // The row of `kind` that draws message `id`.
    ChatRow rowOf(const QString& id, ChatRowKind kind) {
        for (int i = 0; i < model.rowCount(); ++i) {
            const ChatRow r = model.row(i);
            if (r.kind == kind && r.message && r.message->id() == id)
                return r;
        }
        ADD_FAILURE() << "no row";
        return {};
    }
    ChatMessageGroupWidget group(const ChatRow& row, int width = 600) {
        return ChatMessageGroupWidget(delegate.resources(), row, width);
    }

    test::TestContext ctx;
    ChatHistoryModel model;
    ChatMessageDelegate delegate;
};

TEST_F(ChatRowsTest, EverySendingMessageShowsTheSpinnerAndOnlyFurtherContentsTheHoverTime) {
    // Newest first: "2" follows "1" in the same group; both are being sent.
    model.setMessages({test::chatMessage("2", "10001", kTime.addSecs(60), "第二条", true),
                       test::chatMessage("1", "10001", kTime, "第一条", true)});
    const ChatRow head = rowOf("1", ChatRowKind::GroupHead);
    const ChatRow further = rowOf("2", ChatRowKind::Content);
    // The head's spinner: on the name line, 8 px after the group's time.
    const QRect headSpinner = delegate.animatedRect(head, {600, delegate.heightForWidth(head, 600)});
    EXPECT_EQ(headSpinner.size(), QSize(HoverMessageWidget::kSpinnerSize, HoverMessageWidget::kSpinnerSize));
    EXPECT_LT(headSpinner.bottom(), group(head).content().box.top());
    EXPECT_GT(headSpinner.left(), ChatMessageGroupWidget::kAvatarSize + ChatMessageGroupWidget::kAvatarGap);
    const QRect spinner = delegate.animatedRect(further, {600, delegate.heightForWidth(further, 600)});
    EXPECT_EQ(spinner.size(), QSize(HoverMessageWidget::kSpinnerSize, HoverMessageWidget::kSpinnerSize));
    // In the time column, 8 px from its right edge.
    EXPECT_EQ(spinner.right() + 1, ChatMessageGroupWidget::kIndent + HoverMessageWidget::kTimeColumn -
                                       HoverMessageWidget::kSpinnerGap);

    // Hovering a head away from its content changes nothing; a further row shows its time then.
    model.setMessages({test::chatMessage("2", "10001", kTime.addSecs(60), "第二条"),
                       test::chatMessage("1", "10001", kTime, "第一条")});
    for (auto [kind, id, differs] :
         {std::tuple{ChatRowKind::GroupHead, "1", false}, std::tuple{ChatRowKind::Content, "2", true}}) {
        const ChatRow r = rowOf(id, kind);
        const QSize size(600, delegate.heightForWidth(r, 600));
        ChatRowState hover;
        hover.hovered = true;
        hover.mouse = QPoint(20, size.height() - 4); // the avatar, or the time column
        hover.hit = delegate.hitTest(r, size, hover.mouse);
        QImage still(size, QImage::Format_ARGB32), hovered(size, QImage::Format_ARGB32);
        for (auto [image, state] : {std::pair{&still, ChatRowState{}}, std::pair{&hovered, hover}}) {
            image->fill(Qt::transparent);
            QPainter p(image);
            delegate.paint(p, r, size, state);
        }
        EXPECT_EQ(still != hovered, differs) << id;
    }
}

// Wherever the read limit cuts a long rich text (inside a text, an escape, a surrogate pair, a
// key, an attribute or a picture), the row shows the text's beginning with its formats.
TEST_F(ChatRowsTest, ALongRichTextCutAnywhereShowsItsBeginning) {
    for (int shift = 1; shift < 48; ++shift) {
        SCOPED_TRACE(shift);
        Json ops = Json::array({Json{{"insert", std::string(static_cast<size_t>(shift), 'x')}}});
        while (test::deltaText(ops).size() < ChatTextLayout::kReadLimit + 200) {
            ops.push_back(Json{{"insert", "粗体😂"}, {"attributes", {{"bold", true}}}});
            ops.push_back(Json{{"insert", "链接"}, {"attributes", {{"link", "https://127.0.0.1/a\"b"}}}});
            ops.push_back(Json{{"insert", "普通 \\ \"引号\"\x01\n"}});
            ops.push_back(Json{{"insert", {{"image", "http://127.0.0.1/p.png"}}}});
            ops.push_back(Json{{"insert", "\n"}});
        }
        const QString text = test::deltaText(ops);
        const std::shared_ptr<ChatTextLayout> layout = delegate.resources().textLayout(text);
        ASSERT_EQ(layout->kind(), ChatTextKind::Rich);
        EXPECT_TRUE(layout->isClipped());
        QTextDocument whole;
        DeltaDocument::fromText(text).writeTo(whole, delegate.resources().textStyle().delta);
        QTextCursor all(layout->document().get());
        all.select(QTextCursor::Document);
        QString shown = ChatEmojiPictures::text(all).replace(QChar::ParagraphSeparator, u'\n');
        ASSERT_TRUE(shown.endsWith(ChatTextLayout::kEllipsis));
        shown.chop(1);
        EXPECT_GT(shown.size(), 500);
        EXPECT_TRUE(whole.toPlainText().startsWith(shown));
    }
}

TEST_F(ChatRowsTest, AFailureLineOnlyForAFailureAndAlwaysOneLine) {
    const QString longText = QString(400, u'网');
    model.setMessages(
        {test::chatMessageOf("4", "10001", kTime.addSecs(3), paragraph("d"), "text", false, longText),
         test::chatMessageOf("3", "10001", kTime.addSecs(2), paragraph("c"), "text", false, "发送失败"),
         test::chatMessageOf("2", "10001", kTime.addSecs(1), paragraph("b")),
         test::chatMessageOf("1", "10001", kTime, paragraph("a"), "text", false, "发送失败")});
    EXPECT_TRUE(group(rowOf("2", ChatRowKind::Content)).failureRect().isEmpty());
    const QRect shortLine = group(rowOf("3", ChatRowKind::Content)).failureRect();
    const QRect longLine = group(rowOf("4", ChatRowKind::Content)).failureRect();
    ASSERT_FALSE(shortLine.isEmpty());
    EXPECT_EQ(longLine.height(), shortLine.height());
    EXPECT_EQ(group(rowOf("4", ChatRowKind::Content)).height(),
              group(rowOf("3", ChatRowKind::Content)).height());
    // Indented 45 px in a further row, beside the avatar in the head.
    EXPECT_EQ(shortLine.left(), ChatMessageGroupWidget::kIndent + ChatMessageGroupWidget::kFailureIndent +
                                    ChatMessageGroupWidget::kFailureTextIndent);
    const ChatMessageGroupWidget head = group(rowOf("1", ChatRowKind::GroupHead));
    EXPECT_EQ(head.failureRect().left(), ChatMessageGroupWidget::kAvatarSize +
                                             ChatMessageGroupWidget::kAvatarGap +
                                             ChatMessageGroupWidget::kFailureTextIndent);
    EXPECT_EQ(head.failureRect().top(),
              head.content().box.bottom() + 1 + ChatMessageGroupWidget::kFailureGap);
}

TEST_F(ChatRowsTest, ContentsTakeTheirKindsBoxes) {
    const QString invite = QStringLiteral(R"({"channelName":"像素工坊","inviteCode":"OVDEMO"})");
    model.setMessages({test::chatMessageOf("5", "10001", kTime.addSecs(4), "{}", "voice"),
                       test::chatMessageOf("4", "10001", kTime.addSecs(3), invite, "game_invite"),
                       test::chatMessageOf("3", "10001", kTime.addSecs(2), invite, "channel_invite"),
                       test::chatMessageOf("2", "10001", kTime.addSecs(1), ""),
                       test::chatMessageOf("1", "10001", kTime, paragraph("一行"))});
    const ChatMessageGroupWidget text = group(rowOf("1", ChatRowKind::GroupHead));
    ASSERT_TRUE(text.content().text);
    EXPECT_EQ(text.content().box.width(),
              600 - ChatMessageGroupWidget::kAvatarSize - ChatMessageGroupWidget::kAvatarGap);
    EXPECT_EQ(text.content().textRect().left() - text.content().box.left(),
              ChatMessageContentBox::kTextPadding);
    EXPECT_TRUE(group(rowOf("2", ChatRowKind::Content)).content().box.isEmpty()); // "" draws nothing
    EXPECT_EQ(group(rowOf("3", ChatRowKind::Content)).content().box.height(),
              ChannelInviteWidget::size().height());
    EXPECT_EQ(group(rowOf("4", ChatRowKind::Content)).content().box.height(),
              GameInviteWidget::size().height());
    EXPECT_TRUE(group(rowOf("5", ChatRowKind::Content)).content().box.isEmpty()); // an unknown kind

    // The cards' join buttons take a press; a card of a server joined already shows it inactive.
    const ChatMessageGroupWidget channelCard = group(rowOf("3", ChatRowKind::Content));
    const QRect button = channelCard.content().joinButtonRect();
    ASSERT_FALSE(button.isEmpty());
    EXPECT_TRUE(channelCard.hit(button.center()).join);
    EXPECT_EQ(channelCard.hit(button.center()).cursor, Qt::PointingHandCursor);
    const ChatMessageGroupWidget gameCard = group(rowOf("4", ChatRowKind::Content));
    EXPECT_TRUE(gameCard.hit(gameCard.content().joinButtonRect().center()).join);
    model.setMessages({test::chatMessageOf("6", "10001", kTime, R"({"isJoin":true})", "channel_invite")});
    const ChatMessageGroupWidget joined = group(rowOf("6", ChatRowKind::GroupHead));
    EXPECT_FALSE(joined.hit(joined.content().joinButtonRect().center()).join);
}

TEST_F(ChatRowsTest, RichTextUsesTheLayerWithTheMessageRenderers) {
    const QString rich = test::deltaText(
        Json::array({Json{{"insert", "粗体"}, {"attributes", {{"bold", true}}}}, Json{{"insert", "\n"}},
                     Json{{"insert", "引用"}}, Json{{"insert", "\n"}, {"attributes", {{"blockquote", true}}}},
                     Json{{"insert", {{"video", "https://cdn.test/v.mp4"}}}},
                     Json{{"insert", {{"timeStamp", "09:30"}}}}, Json{{"insert", "\n"}}}));
    auto layout = delegate.resources().textLayout(rich);
    ASSERT_EQ(layout->kind(), ChatTextKind::Rich);
    EXPECT_GT(layout->heightAt(400), 0);
    EXPECT_EQ(layout->document()->toPlainText().left(2), QStringLiteral("粗体"));
    // The same text comes back laid out once.
    EXPECT_EQ(delegate.resources().textLayout(rich), layout);
    auto plain = delegate.resources().textLayout(QStringLiteral("第一行\n第二行"));
    EXPECT_EQ(plain->kind(), ChatTextKind::Plain);
    EXPECT_EQ(plain->document()->blockCount(), 2);
}

// `document` with its emoji pictures back as the text they were made from, in their fonts: the
// document as it would be drawn without pictures.
std::unique_ptr<QTextDocument> withEmojiText(const QTextDocument& document) {
    std::unique_ptr<QTextDocument> out(document.clone());
    out->setDefaultFont(document.defaultFont());
    out->setDefaultTextOption(document.defaultTextOption());
    out->setDocumentMargin(document.documentMargin());
    for (int position = out->characterCount() - 2; position >= 0; --position) {
        QTextCursor at(out.get());
        at.setPosition(position);
        at.setPosition(position + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format = at.charFormat();
        if (format.objectType() != ChatEmojiPictures::ObjectType)
            continue;
        const QString sequence = ChatEmojiPictures::text(at);
        format.setObjectType(QTextFormat::NoObject);
        at.insertText(sequence, format);
    }
    return out;
}

QImage drawn(const QTextDocument& document, qreal pixelRatio) {
    const QSizeF size = document.size();
    QImage image(qCeil(size.width() * pixelRatio) + 2, qCeil(size.height() * pixelRatio) + 2,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    return image;
}

// The rectangle of the pixels of `image` that are not white.
QRect inked(const QImage& image) {
    QRect out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                out |= QRect(x, y, 1, 1);
    return out;
}

// Emoji are drawn from pictures of them, in every kind of text: the row is as large and looks as
// it looked with the emoji drawn by the font, at 1× and 2×, and the text gives the emoji back.
TEST_F(ChatRowsTest, EmojiAreDrawnAsPicturesThatLookAsTheFontDrawsThem) {
    const struct {
        const char* name;
        QString text;
        int pictures;
    } cases[] = {
        {"rich", paragraph("好的收到 👍 明天见 🌙"), 2},
        {"only emoji", paragraph("🎮"), 1},
        {"sequences", paragraph("👍🏽 👨‍👩‍👧 🇨🇳 ❤️"), 4},
        {"bold; an underlined link stays text",
         test::deltaText(Json::array({Json{{"insert", "粗体😂"}, {"attributes", {{"bold", true}}}},
                                      Json{{"insert", "链接🔗"}, {"attributes", {{"link", "https://a.test"}}}},
                                      Json{{"insert", "\n"}}})),
         1},
        {"plain", QStringLiteral("纯文本 🍜\n第二行🍜🍜"), 3},
        {"html", QStringLiteral("<p>公告 <b>🎉</b> 详情</p>"), 1},
        {"no emoji", paragraph("普通文字 © ™ ← 没有表情"), 0},
        {"keycap", paragraph("按 1️⃣ 确认"), 0},
    };
    // Plain and HTML texts take the application's font, as the theme sets it.
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(AppTheme::baseFont());
    ChatRowResources resources;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<ChatTextLayout> layout = resources.textLayout(c.text);
        const qreal height = layout->heightAt(400);
        const QTextDocument& document = *layout->document();
        EXPECT_EQ(document.toPlainText().count(QChar::ObjectReplacementCharacter), c.pictures);
        std::unique_ptr<QTextDocument> font = withEmojiText(document);
        font->setTextWidth(400);
        EXPECT_DOUBLE_EQ(height, font->size().height());
        EXPECT_NEAR(document.idealWidth(), font->idealWidth(), 0.5);
        QTextCursor all(layout->document().get());
        all.select(QTextCursor::Document);
        QTextCursor allOfFont(font.get());
        allOfFont.select(QTextCursor::Document);
        EXPECT_EQ(ChatEmojiPictures::text(all), allOfFont.selectedText());
        for (qreal ratio : {1.0, 2.0}) {
            const QImage pictures = drawn(document, ratio), glyphs = drawn(*font, ratio);
            ASSERT_EQ(pictures.size(), glyphs.size());
            const QRect a = inked(pictures), b = inked(glyphs);
            EXPECT_LE(qAbs(a.left() - b.left()) + qAbs(a.right() - b.right()), 1) << ratio;
            EXPECT_LE(qAbs(a.top() - b.top()) + qAbs(a.bottom() - b.bottom()), 1) << ratio;
            // A faint edge may differ where the picture and the glyph were blended apart.
            int differing = 0;
            for (int y = 0; y < pictures.height(); ++y)
                for (int x = 0; x < pictures.width(); ++x) {
                    const QRgb p = pictures.pixel(x, y), g = glyphs.pixel(x, y);
                    differing +=
                        qAbs(qRed(p) - qRed(g)) + qAbs(qGreen(p) - qGreen(g)) + qAbs(qBlue(p) - qBlue(g)) >
                        96;
                }
            EXPECT_LE(differing, pictures.width() * pictures.height() / 200) << ratio;
        }
    }
    QApplication::setFont(applicationFont);
}

// ---- pictures -------------------------------------------------------------------------------

class ChatPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = makeChatImageFolder(ctx->config());
        ASSERT_FALSE(folder.isEmpty());
        ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(QDir(folder).filePath("pasted.png")));
        canary = QDir(ctx.dataDir()).filePath("canary.png");
        ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(canary));
        server.route("/a.png", [this] {
            ++hits;
            return QHttpServerResponse("image/png", test::pngBytes({400, 200}, Qt::red));
        });
        port = server.listen(QHostAddress::LocalHost, 0);
        ASSERT_NE(port, 0);
    }
    QString web(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }

    test::TestContext ctx;
    QString folder;
    QString canary;
    QHttpServer server;
    quint16 port = 0;
    int hits = 0;
};

TEST_F(ChatPicturesTest, OnlyWebPicturesAndTheChatFolderAreShown) {
    const QString pasted = QDir(folder).filePath("pasted.png");
    const QString outside = canary;
    using Kind = ImageSource::Kind;
    struct Case {
        QString address;
        Kind kind;
        bool shown;
    } cases[] = {
        {web("/a.png"), Kind::Web, true},
        {web("/a.png").replace("http://", "https://"), Kind::Web, false}, // no TLS there: fails, safely
        {QUrl::fromLocalFile(pasted).toString(), Kind::LocalFile, true},
        {pasted, Kind::LocalFile, true},
        {QUrl::fromLocalFile(outside).toString(), Kind::LocalFile, false},
        {outside, Kind::LocalFile, false},
        {folder + "/../../canary.png", Kind::LocalFile, false},
        {"\\\\127.0.0.1\\share\\a.png", Kind::None, false},
        {"//127.0.0.1/share/a.png", Kind::None, false},
        {"file://127.0.0.1/share/a.png", Kind::None, false},
        {"qrc:/assets/images/logo.svg", Kind::None, false},
        {"data:image/png;base64,iVBORw0KGgo=", Kind::None, false},
        {"ftp://127.0.0.1/a.png", Kind::None, false},
        {"javascript:alert(1)", Kind::None, false},
    };
    test::FileReadWatch watch(canary);
    ASSERT_TRUE(watch.valid());
    ChatMessageDelegate delegate;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        EXPECT_EQ(CustomImageEmbedBuilder::sourceOf(c.address).kind(), c.kind);
        auto layout = delegate.resources().textLayout(withImage(c.address));
        layout->heightAt(500); // asks for the picture
        QImage canvas(500, 400, QImage::Format_ARGB32);
        ASSERT_TRUE(test::waitUntil([&] {
            return delegate.resources().images().state(c.address) != CustomImageEmbedBuilder::State::Loading;
        }));
        QPainter painter(&canvas);
        layout->draw(painter, QPointF(0, 0), Qt::black);
        EXPECT_EQ(delegate.resources().images().state(c.address) == CustomImageEmbedBuilder::State::Ready,
                  c.shown);
    }
    EXPECT_FALSE(watch.touched());
    // The picture that arrived was laid out again at its own size, at most 260 px wide.
    auto layout = delegate.resources().textLayout(withImage(web("/a.png")));
    layout->heightAt(500);
    EXPECT_EQ(hits, 1);
    EXPECT_GE(layout->heightAt(500), 130); // 400 × 200 shown as 260 × 130
}

TEST_F(ChatPicturesTest, HtmlNeverLoadsNorConnects) {
    QTcpServer listening;
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost, 0));
    const QString remote = QStringLiteral("http://127.0.0.1:%1/x.png").arg(listening.serverPort());
    const QString html =
        QStringLiteral("<p>看<img src=\"%1\"><img src=\"%2\"><img src=\"%3\"></p>"
                       "<div style=\"background-image:url(%1)\">x</div><link rel=\"stylesheet\" href=\"%1\">"
                       "<script>alert(1)</script><table background=\"%2\"><tr><td>t</td></tr></table>")
            .arg(remote, canary, QUrl::fromLocalFile(canary).toString());
    test::FileReadWatch watch(canary);
    ASSERT_TRUE(watch.valid());
    ChatMessageDelegate delegate;
    auto layout = delegate.resources().textLayout(html);
    ASSERT_EQ(layout->kind(), ChatTextKind::Html);
    layout->heightAt(500);
    QImage canvas(500, 400, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    layout->draw(painter, QPointF(0, 0), Qt::black);
    QTest::qWait(50);
    EXPECT_FALSE(listening.hasPendingConnections());
    EXPECT_FALSE(watch.touched());
    EXPECT_FALSE(layout->document()->toPlainText().contains("alert"));
}

// ---- selection and links --------------------------------------------------------------------

// Where the text `needle` of `document` lies, in document coordinates: just inside its first
// character.
QPointF pointOf(const QTextDocument& document, const QString& needle) {
    const QTextCursor found = document.find(needle);
    EXPECT_FALSE(found.isNull()) << needle.toStdString();
    const int position = found.selectionStart();
    const QTextBlock block = document.findBlock(position);
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    const QRectF blockRect = document.documentLayout()->blockBoundingRect(block);
    return blockRect.topLeft() +
           QPointF(line.cursorToX(position - block.position()) + 2, line.y() + line.height() / 2);
}

class ChatInteractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        chat = std::make_unique<ChatWidget>();
        chat->resize(700, 560);
    }
    void show(QList<ChatMessage> messages) {
        chat->setMessages(std::move(messages));
        chat->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chat.get()));
        chat->scrollToBottom();
        QCoreApplication::processEvents();
    }
    ChatHistoryView& view() const { return *chat->historyView(); }
    QWidget* viewport() const { return view().viewport(); }
    int rowOf(const QString& id) const { return chat->historyModel()->findRow(id, 0); }
    // Where `needle` of message `id` lies in the viewport.
    QPoint pointIn(const QString& id, const QString& needle) {
        const int row = rowOf(id);
        const QRect rect = view().rowRect(row);
        auto selectable = view().delegate()->selectable(chat->historyModel()->row(row), rect.size(),
                                                        ChatMessageGroupWidget::ContentPart);
        EXPECT_TRUE(selectable.has_value());
        return (rect.topLeft() + selectable->rect.topLeft() + pointOf(*selectable->document, needle))
            .toPoint();
    }
    void click(const QPoint& at) {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(
            view().selectionOverlay()->isVisible() ? view().selectionOverlay()->viewport() : viewport(),
            Qt::LeftButton, {},
            view().selectionOverlay()->isVisible() ? at - view().selectionOverlay()->geometry().topLeft()
                                                   : at);
    }

    test::TestContext ctx;
    std::unique_ptr<ChatWidget> chat;
};

TEST_F(ChatInteractionTest, APressPlacesTheOverlayADragSelectsAndAnotherRowTakesIt) {
    show({test::chatMessageOf("3", "10002", kTime.addSecs(120), paragraph("第三位的消息 third")),
          test::chatMessageOf("2", "10001", kTime.addSecs(60), paragraph("可以复制的第二条 second line")),
          test::chatMessageOf("1", "10001", kTime, paragraph("第一条消息 first"))});
    ChatSelectionOverlay* overlay = view().selectionOverlay();
    EXPECT_FALSE(overlay->isVisible());

    const QPoint from = pointIn("2", "可"), to = pointIn("2", "second");
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(view().selectedRow(), rowOf("2"));
    // The drag goes on in the overlay, which the press placed under the mouse.
    QTest::mouseMove(viewport(), to);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(viewport()->mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &move);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(overlay->selectedText(), QStringLiteral("可以复制的第二条 "));
    QTest::keyClick(overlay, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("可以复制的第二条 "));
    // The overlay shares the row's document: the row leaves its text to it.
    const QRect row = view().rowRect(rowOf("2"));
    EXPECT_TRUE(row.contains(overlay->geometry()));

    // Scrolling keeps it on its row.
    view().verticalScrollBar()->setValue(view().verticalScrollBar()->value() - 5);
    EXPECT_TRUE(view().rowRect(rowOf("2")).contains(overlay->geometry()));

    // Another row's text takes it, selection gone; the date key and the time can be selected too.
    QTest::mousePress(viewport(), Qt::LeftButton, {}, pointIn("3", "第三"));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, pointIn("3", "第三"));
    EXPECT_EQ(view().selectedRow(), rowOf("3"));
    EXPECT_TRUE(overlay->selectedText().isEmpty());
    const int divider = rowOf("1") - 1;
    ASSERT_EQ(chat->historyModel()->row(divider).kind, ChatRowKind::DateDivider);
    const QRect dividerRect = view().rowRect(divider);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, dividerRect.center());
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, dividerRect.center());
    EXPECT_EQ(view().selectedRow(), divider);
    EXPECT_EQ(overlay->document()->toPlainText(), QStringLiteral("2024-03-05"));

    // A press where there is no text lets it go.
    const QRect head = view().rowRect(rowOf("3"));
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, head.topLeft() + QPoint(20, 25)); // the avatar
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(view().selectedRow(), -1);
}

// The row draws its emoji as pictures; a selection over them, shown and copied, holds the emoji.
TEST_F(ChatInteractionTest, ASelectionOverEmojiCopiesTheEmoji) {
    show({test::chatMessageOf("1", "10001", kTime,
                              paragraph("开始 👍🏽 和 👨‍👩‍👧\n第二行 🌙 结束"))});
    ChatSelectionOverlay* overlay = view().selectionOverlay();
    const QPoint from = pointIn("1", "开"), to = pointIn("1", "结");
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    ASSERT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->document()->toPlainText().count(QChar::ObjectReplacementCharacter), 3);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(viewport()->mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &move);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(overlay->selectedText(),
              QStringLiteral("开始 👍🏽 和 👨‍👩‍👧\u2029第二行 🌙 "));
    QTest::keyClick(overlay, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("开始 👍🏽 和 👨‍👩‍👧\n第二行 🌙 "));
}

TEST_F(ChatInteractionTest, OnlyAClickOnAWebLinkOpensIt) {
    struct Case {
        const char* href;
        bool opens;
    } cases[] = {
        {"http://127.0.0.1/a", true},  {"https://example.test/b", true}, {"javascript:alert(1)", false},
        {"file:///etc/passwd", false}, {"mailto:a@example.test", false},
    };
    QList<ChatMessage> messages;
    int id = 100;
    for (const Case& c : cases) {
        const QString rich = test::deltaText(
            Json::array({Json{{"insert", "前"}}, Json{{"insert", "链接"}, {"attributes", {{"link", c.href}}}},
                         Json{{"insert", "\n"}}}));
        const QString html =
            QStringLiteral("<p>前<a href=\"%1\">网页</a></p>").arg(QString::fromUtf8(c.href));
        messages.prepend(test::chatMessageOf(QString::number(id), "10001", kTime.addSecs(id), rich));
        ++id;
        messages.prepend(test::chatMessageOf(QString::number(id), "10001", kTime.addSecs(id), html));
        ++id;
    }
    show(messages);
    EXPECT_TRUE(ctx.links().opened.isEmpty()); // nothing opens on arrival
    id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.href);
        for (const char* needle : {"链接", "网页"}) {
            ctx.links().opened.clear();
            const QString message = QString::number(id++);
            click(pointIn(message, QString::fromUtf8(needle)));
            if (c.opens)
                EXPECT_EQ(ctx.links().opened, QList<QUrl>{QUrl(QString::fromUtf8(c.href))}) << needle;
            else
                EXPECT_TRUE(ctx.links().opened.isEmpty()) << needle;
        }
    }
    // A drag over a link selects; it opens nothing.
    ctx.links().opened.clear();
    const QPoint from = pointIn("100", "前"), to = pointIn("100", "接");
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(viewport()->mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &move);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
    EXPECT_FALSE(view().selectionOverlay()->selectedText().isEmpty());
    EXPECT_TRUE(ctx.links().opened.isEmpty());
}

TEST(KitViewerLinksTest, TheHtmlViewAndTheRichTextViewerOpenOnlyClickedWebLinksToo) {
    test::TestContext ctx;
    struct Case {
        const char* href;
        bool opens;
    } cases[] = {{"https://example.test/b", true},
                 {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},
                 {"mailto:a@example.test", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.href);
        SafeTextBrowser browser;
        browser.resize(400, 200);
        browser.setSafeHtml(QStringLiteral("<p>前<a href=\"%1\">网页</a></p>").arg(QString::fromUtf8(c.href)),
                            {});
        RichTextViewer viewer;
        viewer.resize(400, 100);
        viewer.setDocumentText(test::deltaText(
            Json::array({Json{{"insert", "前"}}, Json{{"insert", "链接"}, {"attributes", {{"link", c.href}}}},
                         Json{{"insert", "\n"}}})));
        for (auto [edit, needle] :
             {std::pair<QTextEdit*, const char*>{&browser, "网页"}, {&viewer, "链接"}}) {
            edit->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
            ctx.links().opened.clear();
            const QPoint at = pointOf(*edit->document(), QString::fromUtf8(needle)).toPoint();
            QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, at);
            if (c.opens)
                EXPECT_EQ(ctx.links().opened, QList<QUrl>{QUrl(QString::fromUtf8(c.href))}) << needle;
            else
                EXPECT_TRUE(ctx.links().opened.isEmpty()) << needle;
        }
    }
}

TEST_F(ChatInteractionTest, TheSpinnerTimerRepaintsOnlyTheSendingRows) {
    show({test::chatMessage("3", "10001", kTime.addSecs(120), "发送中", true),
          test::chatMessage("2", "10001", kTime.addSecs(60), "已发送"),
          test::chatMessage("1", "10001", kTime, "已发送")});
    ASSERT_TRUE(view().isAnimating());
    const QRect row = view().rowRect(rowOf("3"));
    EXPECT_EQ(view().animatedRegion().boundingRect().size(),
              QSize(HoverMessageWidget::kSpinnerSize, HoverMessageWidget::kSpinnerSize));
    EXPECT_TRUE(row.contains(view().animatedRegion().boundingRect()));
    chat->setMessages({test::chatMessage("3", "10001", kTime.addSecs(120), "发送中"),
                       test::chatMessage("2", "10001", kTime.addSecs(60), "已发送"),
                       test::chatMessage("1", "10001", kTime, "已发送")});
    EXPECT_FALSE(view().isAnimating());
    EXPECT_TRUE(view().animatedRegion().isEmpty());
}

TEST_F(ChatInteractionTest, AClickOnAPictureOpensTheViewer) {
    const QString folder = makeChatImageFolder(ctx->config());
    const QString pasted = QDir(folder).filePath("pasted.png");
    ASSERT_TRUE(QImage(120, 60, QImage::Format_RGB32).save(pasted));
    show({test::chatMessageOf("1", "10001", kTime, withImage(pasted))});
    const int row = rowOf("1");
    ASSERT_TRUE(test::waitUntil([&] {
        return chat->historyView()->delegate() &&
               static_cast<ChatMessageDelegate*>(view().delegate())->resources().images().state(pasted) ==
                   CustomImageEmbedBuilder::State::Ready;
    }));
    QCoreApplication::processEvents();
    QStringList clicked;
    static_cast<ChatMessageDelegate*>(view().delegate())
        ->resources()
        .images()
        .setClickAction([&](const QString& address) { clicked << address; });
    const QRect rect = view().rowRect(row);
    auto selectable = view().delegate()->selectable(chat->historyModel()->row(row), rect.size(),
                                                    ChatMessageGroupWidget::ContentPart);
    ASSERT_TRUE(selectable);
    // The picture's middle: below the first line.
    const QTextBlock pictureBlock = selectable->document->findBlockByNumber(1);
    const QRectF picture = selectable->document->documentLayout()->blockBoundingRect(pictureBlock);
    click((rect.topLeft() + selectable->rect.topLeft() + QPointF(30, picture.center().y())).toPoint());
    EXPECT_EQ(clicked, QStringList{pasted});
}

} // namespace
} // namespace orvo
