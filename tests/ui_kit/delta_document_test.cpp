#include "foundation/delta/delta_attributes.h"
#include "foundation/delta/delta_document.h"
#include "foundation/delta/delta_editing.h"
#include "foundation/delta/delta_styler.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

DeltaDocument doc(const char* json) {
    return DeltaDocument::fromText(QString::fromUtf8(json));
}

// Through a QTextDocument and back.
QString roundTrip(const DeltaDocument& d, const DeltaStyle& style = {}) {
    QTextDocument text;
    d.writeTo(text, style);
    return DeltaDocument::fromTextDocument(text).toJsonText();
}

QTextCharFormat formatAt(QTextDocument& text, int position) {
    QTextCursor c(&text);
    c.setPosition(position + 1);
    return c.charFormat();
}

} // namespace

TEST(DeltaDocument, RoundTripsThroughQTextDocumentExactly) {
    const char* cases[] = {
        R"([{"insert":"\n"}])",
        R"([{"insert":"hello\nworld\n"}])",
        R"([{"insert":"\n\n\n"}])",
        R"([{"insert":"b","attributes":{"bold":true}},{"insert":"\n"}])",
        R"([{"insert":"i","attributes":{"italic":true}},{"insert":"\n"}])",
        R"([{"insert":"u","attributes":{"underline":true}},{"insert":"\n"}])",
        R"([{"insert":"s","attributes":{"strike":true}},{"insert":"\n"}])",
        R"([{"insert":"c","attributes":{"code":true}},{"insert":"\n"}])",
        R"([{"insert":"red","attributes":{"color":"#ffe60000"}},{"insert":"\n"}])",
        R"([{"insert":"bg","attributes":{"background":"#ff00ff00"}},{"insert":"\n"}])",
        R"([{"insert":"site","attributes":{"link":"https://example.com/a?b=1"}},{"insert":"\n"}])",
        R"([{"insert":"all","attributes":{"bold":true,"italic":true,"underline":true,"strike":true,"code":true,"color":"#ff0000ff","background":"#ffeeeeee","link":"https://x.test"}},{"insert":"\n"}])",
        R"([{"insert":"plain "},{"insert":"bold","attributes":{"bold":true}},{"insert":" "},{"insert":"both","attributes":{"bold":true,"italic":true}},{"insert":" end\n"}])",
        R"([{"insert":"quoted"},{"insert":"\n","attributes":{"blockquote":true}}])",
        R"([{"insert":"before\nq1"},{"insert":"\n","attributes":{"blockquote":true}},{"insert":"q2"},{"insert":"\n","attributes":{"blockquote":true}},{"insert":"after\n"}])",
        R"([{"insert":"a"},{"insert":"\n\n","attributes":{"blockquote":true}},{"insert":"b\n"}])",
        R"([{"insert":"q","attributes":{"italic":true}},{"insert":"\n","attributes":{"blockquote":true}}])",
        R"([{"insert":"你好😀"},{"insert":"世界👍🏽","attributes":{"bold":true}},{"insert":"🇨🇳\n"}])",
        R"([{"insert":"看"},{"insert":{"image":"https://cdn.test/a.png"}},{"insert":{"video":"https://cdn.test/v.mp4"}},{"insert":{"timeStamp":"12:00"}},{"insert":"\n"}])",
        R"([{"insert":{"image":"file:///C:/tmp/image-file-1.png"}},{"insert":{"image":"file:///C:/tmp/image-file-1.png"}},{"insert":"\n"}])",
        R"([{"insert":{"image":"https://cdn.test/a.png"},"attributes":{"link":"https://cdn.test"}},{"insert":"\n"}])",
        R"([{"insert":"h","attributes":{"bold":true,"size":"large"}},{"insert":"\n","attributes":{"header":1}}])",
        R"([{"insert":{"mention":{"id":"7","name":"阿明"}}},{"insert":"\n"}])",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        const DeltaDocument d = doc(json);
        EXPECT_EQ(d.toJsonText(), QString::fromUtf8(json)) << "kept as read";
        EXPECT_EQ(roundTrip(d), QString::fromUtf8(json));
    }
}

TEST(DeltaDocument, KeepsLineSeparatorsInsideALine) {
    const DeltaDocument d = doc(R"([{"insert":"line\u2028break\n"}])");
    EXPECT_EQ(roundTrip(d), d.toJsonText());
    EXPECT_EQ(d.length(), 11);
}

TEST(DeltaDocument, WritesOtherSpellingsInItsOwnForm) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {R"([{"insert":"a"},{"insert":"b\n"}])", R"([{"insert":"ab\n"}])"},
        {R"([{"insert":"a","attributes":{"bold":false,"italic":null}},{"insert":"\n","attributes":{}}])",
         R"([{"insert":"a\n"}])"},
        {R"([{"insert":"a","attributes":{"italic":true,"bold":true}},{"insert":"\n"}])",
         R"([{"insert":"a","attributes":{"bold":true,"italic":true}},{"insert":"\n"}])"},
        {R"([{"insert":""},{"insert":"x\n"}])", R"([{"insert":"x\n"}])"},
        {R"([{"insert":"a\n","attributes":{"blockquote":false}}])", R"([{"insert":"a\n"}])"},
        {R"([{"insert":"quote\n","attributes":{"blockquote":true}}])",
         R"([{"insert":"quote"},{"insert":"\n","attributes":{"blockquote":true}}])"},
        {R"([{"insert":"all bold\n","attributes":{"bold":true}}])",
         R"([{"insert":"all bold\n","attributes":{"bold":true}}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(roundTrip(doc(c.in)), QString::fromUtf8(c.out));
    }
}

TEST(DeltaDocument, OffsetsAreUtf16UnitsAndEmbedsCountOne) {
    const DeltaDocument d = doc(
        R"([{"insert":"a😀"},{"insert":{"image":"x.png"}},{"insert":"中\nq"},{"insert":"\n","attributes":{"blockquote":true}}])");
    // a(1) 😀(2) image(1) 中(1) \n(1) q(1) \n(1)
    EXPECT_EQ(d.length(), 8);
    QTextDocument text;
    d.writeTo(text, {});
    EXPECT_EQ(text.characterCount(), d.length()); // the last block's end counts as the final break
    EXPECT_EQ(text.blockCount(), 2);
    const auto embed = DeltaEditing::embedAt(text, 3);
    ASSERT_TRUE(embed.has_value());
    EXPECT_EQ(embed->type, QStringLiteral("image"));
    EXPECT_EQ(embed->text(), QStringLiteral("x.png"));
    EXPECT_FALSE(DeltaEditing::embedAt(text, 2).has_value());
    EXPECT_EQ(text.findBlock(6).text(), QStringLiteral("q"));

    // Characters a QTextDocument would take for block or frame ends stay one unit each.
    const DeltaDocument reserved = doc(R"([{"insert":"a\rb\u2029c\ufdd0d\n"}])");
    QTextDocument t2;
    reserved.writeTo(t2, {});
    EXPECT_EQ(t2.blockCount(), 1);
    EXPECT_EQ(t2.characterCount(), reserved.length());
    EXPECT_EQ(DeltaDocument::fromTextDocument(t2).length(), reserved.length());
}

TEST(DeltaDocument, RefusesWhatIsNotADocument) {
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"insert":"a\n"})", "a list"},
        {"[]", "at least one"},
        {R"(["a\n"])", "not an object"},
        {R"([{"insert":"a"}])", "line break"},
        {R"([{"insert":"a\n"},{"insert":{"image":"x.png"}}])", "line break"},
        {R"([{"retain":3}])", "\"retain\""},
        {R"([{"insert":"a\n"},{"delete":1}])", "\"delete\""},
        {R"([{"attributes":{"bold":true}}])", "no \"insert\""},
        {R"([{"insert":5},{"insert":"\n"}])", "neither a text nor an embed"},
        {R"([{"insert":{}},{"insert":"\n"}])", "exactly one key"},
        {R"([{"insert":{"image":"a","video":"b"}},{"insert":"\n"}])", "exactly one key"},
        {R"([{"insert":{"image":5}},{"insert":"\n"}])", "does not hold a text"},
        {R"([{"insert":"a\n","attributes":"bold"}])", "not an object"},
        {R"([{"insert":"a\n","attributes":{"bold":"yes"}}])", "not true or false"},
        {R"([{"insert":"a\n","attributes":{"blockquote":1}}])", "not true or false"},
        {R"([{"insert":"a\n","attributes":{"color":255}}])", "not a text"},
        {R"([{"insert":"a\n","extra":1}])", "unknown key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto problem = DeltaDocument::problem(parseJson(QByteArray(c.json)));
        ASSERT_TRUE(problem.has_value());
        EXPECT_TRUE(problem->contains(QString::fromUtf8(c.reason))) << problem->toStdString();
        EXPECT_THROW(DeltaDocument::fromText(QString::fromUtf8(c.json)), DeltaFormatError);
        EXPECT_EQ(DeltaDocument::fromTextOrEmpty(QString::fromUtf8(c.json)), DeltaDocument());
    }
    EXPECT_THROW(DeltaDocument::fromText("<p>hi</p>"), DeltaFormatError);
    // A number too large for a double fails the JSON reader itself.
    EXPECT_THROW(DeltaDocument::fromText(R"([{"insert":1e400},{"insert":"\n"}])"), DeltaFormatError);
    EXPECT_EQ(DeltaDocument::fromTextOrEmpty(R"([{"insert":"a\n","attributes":{"x":1e400}}])"),
              DeltaDocument());
    EXPECT_EQ(DeltaDocument::fromTextOrEmpty("<b>x</b>").toJsonText(),
              QStringLiteral(R"([{"insert":"\n"}])"));
}

TEST(DeltaDocument, PlainTextLengthAndBlankness) {
    const DeltaDocument d = doc(
        R"([{"insert":"看"},{"insert":{"image":"a.png"}},{"insert":{"video":"v.mp4"}},{"insert":{"timeStamp":"12:00"}},{"insert":{"mention":"x"}},{"insert":"\nq"},{"insert":"\n","attributes":{"blockquote":true}}])");
    EXPECT_EQ(d.toPlainText(), QStringLiteral("看[图片][视频]12:00\nq"));
    EXPECT_EQ(d.toPlainText([](const DeltaEmbed& e) { return "<" + e.type + ">"; }),
              QStringLiteral("看<image><video><timeStamp><mention>\nq"));

    EXPECT_TRUE(DeltaDocument().isEmpty());
    EXPECT_TRUE(DeltaDocument().isBlank());
    EXPECT_TRUE(doc(R"([{"insert":"  \n\u3000\n"}])").isBlank());
    EXPECT_FALSE(doc(R"([{"insert":"  \n\u3000\n"}])").isEmpty());
    EXPECT_FALSE(doc(R"([{"insert":{"image":"a.png"}},{"insert":"\n"}])").isBlank());
    EXPECT_FALSE(doc(R"([{"insert":" x \n"}])").isBlank());
    EXPECT_TRUE(doc(R"([{"insert":"\n","attributes":{"blockquote":true}}])").isEmpty());
}

TEST(DeltaDocument, LooksFollowTheStyleNotTheAttributes) {
    DeltaStyle style;
    style.quoteIndent = 20;
    style.codeColor = QColor(0x11, 0x22, 0x33);
    const DeltaDocument d = doc(
        R"J([{"insert":"b","attributes":{"bold":true}},{"insert":"c","attributes":{"code":true}},{"insert":"ok","attributes":{"link":"https://ok.test"}},{"insert":"bad","attributes":{"link":"javascript:alert(1)"}},{"insert":"\nq"},{"insert":"\n","attributes":{"blockquote":true}}])J");
    QTextDocument text;
    d.writeTo(text, style);

    EXPECT_EQ(formatAt(text, 0).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(text, 1).foreground().color(), QColor(0x11, 0x22, 0x33));
    EXPECT_TRUE(formatAt(text, 2).isAnchor());
    EXPECT_EQ(formatAt(text, 2).anchorHref(), QStringLiteral("https://ok.test"));
    EXPECT_FALSE(formatAt(text, 4).isAnchor()); // kept as an attribute, never clickable
    const QTextBlock quote = text.lastBlock();
    EXPECT_EQ(quote.blockFormat().leftMargin(), 20);
    EXPECT_TRUE(formatAt(text, quote.position()).fontItalic()); // the quote's look, not its attribute
    EXPECT_EQ(text.firstBlock().blockFormat().leftMargin(), 0);

    // A new style changes the look only.
    style.codeColor = QColor(0x44, 0x55, 0x66);
    style.quoteIndent = 30;
    DeltaStyler::restyle(text, style);
    EXPECT_EQ(formatAt(text, 1).foreground().color(), QColor(0x44, 0x55, 0x66));
    EXPECT_EQ(text.lastBlock().blockFormat().leftMargin(), 30);
    EXPECT_EQ(DeltaDocument::fromTextDocument(text), d);
}

TEST(DeltaDocument, QuoteBarsSpanRunsOfQuoteLines) {
    const DeltaDocument d = doc(
        R"([{"insert":"a"},{"insert":"\n","attributes":{"blockquote":true}},{"insert":"b"},{"insert":"\n","attributes":{"blockquote":true}},{"insert":"plain\nc"},{"insert":"\n","attributes":{"blockquote":true}}])");
    QTextDocument text;
    text.setTextWidth(300);
    DeltaStyle style;
    d.writeTo(text, style);
    const QList<QRectF> bars = DeltaStyler::quoteBarRects(text, style);
    ASSERT_EQ(bars.size(), 2);
    const QRectF first = text.documentLayout()->blockBoundingRect(text.findBlockByNumber(0));
    const QRectF second = text.documentLayout()->blockBoundingRect(text.findBlockByNumber(1));
    EXPECT_DOUBLE_EQ(bars[0].top(), first.top());
    EXPECT_DOUBLE_EQ(bars[0].bottom(), second.bottom());
    EXPECT_DOUBLE_EQ(bars[0].width(), style.quoteBarWidth);
    EXPECT_GT(bars[1].top(), bars[0].bottom());
}
