#include "foundation/delta/delta_document.h"
#include "foundation/delta/delta_editing.h"
#include "foundation/delta/delta_embed_handler.h"
#include "foundation/delta/delta_styler.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class DeltaEditingTest : public ::testing::Test {
protected:
    void load(const char* json) { DeltaDocument::fromText(QString::fromUtf8(json)).writeTo(text, style); }
    QString json() const { return DeltaDocument::fromTextDocument(text).toJsonText(); }
    QTextCursor select(int from, int to) {
        QTextCursor c(&text);
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        return c;
    }

    DeltaStyle style;
    QTextDocument text;
};

class FixedRenderer final : public DeltaEmbedRenderer {
public:
    QSizeF size(const DeltaEmbed& embed, QTextDocument&, int) override {
        sized << embed.text();
        return {50, 30};
    }
    void paint(QPainter& painter, const QRectF& rect, const DeltaEmbed&, QTextDocument&,
               int position) override {
        painter.fillRect(rect, Qt::red);
        painted << position;
    }
    QStringList sized;
    QList<int> painted;
};

} // namespace

TEST_F(DeltaEditingTest, InlineToggleOnPartOfARun) {
    load(R"([{"insert":"hello world\n"}])");
    QTextCursor c = select(6, 11);
    EXPECT_FALSE(DeltaEditing::hasInline(c, DeltaInlineKey::Bold));
    DeltaEditing::setInline(c, DeltaInlineKey::Bold, true, style);
    EXPECT_EQ(json(),
              QStringLiteral(
                  R"([{"insert":"hello "},{"insert":"world","attributes":{"bold":true}},{"insert":"\n"}])"));
    EXPECT_TRUE(DeltaEditing::hasInline(c, DeltaInlineKey::Bold));
    EXPECT_FALSE(DeltaEditing::hasInline(select(4, 8), DeltaInlineKey::Bold)); // mixed selection

    QTextCursor all = select(0, 11);
    DeltaEditing::setInline(all, DeltaInlineKey::Italic, true, style);
    DeltaEditing::setInline(all, DeltaInlineKey::Bold, false, style);
    EXPECT_EQ(json(),
              QStringLiteral(R"([{"insert":"hello world","attributes":{"italic":true}},{"insert":"\n"}])"));

    DeltaEditing::setInline(all, DeltaInlineKey::Color, QStringLiteral("#ff112233"), style);
    EXPECT_EQ(DeltaEditing::inlineText(all, DeltaInlineKey::Color), QStringLiteral("#ff112233"));
    DeltaEditing::setInline(all, DeltaInlineKey::Color, QString(), style);
    EXPECT_EQ(json(),
              QStringLiteral(R"([{"insert":"hello world","attributes":{"italic":true}},{"insert":"\n"}])"));
    text.undo();
    EXPECT_EQ(DeltaEditing::inlineText(all, DeltaInlineKey::Color),
              QStringLiteral("#ff112233")); // one undo step
}

TEST_F(DeltaEditingTest, CaretFormatAppliesToTheNextInput) {
    load(R"([{"insert":"ab\n"}])");
    QTextCursor c(&text);
    c.setPosition(2);
    DeltaEditing::setInline(c, DeltaInlineKey::Code, true, style);
    EXPECT_TRUE(DeltaEditing::hasInline(c, DeltaInlineKey::Code));
    c.insertText(QStringLiteral("x"));
    EXPECT_EQ(json(), QStringLiteral(
                          R"([{"insert":"ab"},{"insert":"x","attributes":{"code":true}},{"insert":"\n"}])"));
}

TEST_F(DeltaEditingTest, BlockquoteOnAndOff) {
    load(R"([{"insert":"one\ntwo\nthree\n"}])");
    QTextCursor c = select(1, 5); // touches lines one and two
    DeltaEditing::setBlockquote(c, true, style);
    EXPECT_TRUE(DeltaEditing::isBlockquote(c));
    EXPECT_EQ(
        json(),
        QStringLiteral(
            R"([{"insert":"one"},{"insert":"\n","attributes":{"blockquote":true}},{"insert":"two"},{"insert":"\n","attributes":{"blockquote":true}},{"insert":"three\n"}])"));
    EXPECT_TRUE(text.findBlockByNumber(1).charFormat().fontItalic() ||
                QTextCursor(text.findBlockByNumber(1)).charFormat().fontItalic());

    QTextCursor second(text.findBlockByNumber(1));
    DeltaEditing::setBlockquote(second, false, style);
    EXPECT_EQ(
        json(),
        QStringLiteral(
            R"([{"insert":"one"},{"insert":"\n","attributes":{"blockquote":true}},{"insert":"two\nthree\n"}])"));
    QTextCursor inTwo(&text);
    inTwo.setPosition(6);
    EXPECT_FALSE(inTwo.charFormat().fontItalic());
    EXPECT_EQ(text.findBlockByNumber(1).blockFormat().leftMargin(), 0);
}

TEST_F(DeltaEditingTest, EmbedsAreInsertedAndDrawnByTheirRenderer) {
    load(R"([{"insert":"ab\n"}])");
    QTextCursor c(&text);
    c.setPosition(1);
    DeltaEditing::insertEmbed(c, DeltaEmbed{DeltaEmbed::Image, Json("https://cdn.test/p.png")});
    DeltaEditing::insertEmbed(c, DeltaEmbed{QStringLiteral("poll"), Json::object({{"id", 3}})});
    EXPECT_EQ(
        json(),
        QStringLiteral(
            R"([{"insert":"a"},{"insert":{"image":"https://cdn.test/p.png"}},{"insert":{"poll":{"id":3}}},{"insert":"b\n"}])"));

    DeltaEmbedHandler handler;
    auto renderer = std::make_shared<FixedRenderer>();
    handler.setRenderer(DeltaEmbed::Image, renderer);
    handler.install(text);
    text.setTextWidth(400);
    QImage canvas(400, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    text.drawContents(&painter);
    painter.end();
    EXPECT_TRUE(renderer->sized.contains(QStringLiteral("https://cdn.test/p.png")));
    EXPECT_EQ(renderer->painted, QList<int>({1}));
    EXPECT_GE(text.documentLayout()->blockBoundingRect(text.firstBlock()).height(), 30);
    // An embed of a kind nobody renders is a box one line high.
    const qreal side = QFontMetricsF(text.defaultFont()).height();
    EXPECT_EQ(handler.intrinsicSize(&text, 2, DeltaStyler::embedFormat(DeltaEmbed{"poll", {}}, {})),
              QSizeF(side, side));

    // Refreshing lays the embeds out again: their renderer is asked for the size anew.
    const auto before = renderer->sized.size();
    DeltaEmbedHandler::refresh(text, DeltaEmbed::Image);
    text.documentLayout()->documentSize();
    EXPECT_GT(renderer->sized.size(), before);
}
