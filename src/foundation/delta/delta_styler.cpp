#include "foundation/delta/delta_styler.h"

#include "foundation/delta/delta_embed.h"
#include "foundation/url_encoding.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace orvo {

namespace {

// Colours in delta documents: "#RRGGBB", "#AARRGGBB" (alpha first, the document format's own
// convention) or a colour name. Unreadable colours draw nothing special.
QColor documentColor(const QString& text) {
    QColor c = QColor::fromString(text.trimmed());
    return c.isValid() ? c : QColor();
}

struct Range {
    int start;
    int end;
    QTextCharFormat format;
};

void restyleRange(QTextDocument& document, QTextBlock block, QTextBlock stop, const DeltaStyle& style) {
    std::vector<Range> ranges;
    std::vector<std::pair<int, QTextBlockFormat>> blocks;
    for (; block.isValid() && block != stop; block = block.next()) {
        const DeltaLineFormat line = DeltaLineFormat::fromBlockFormat(block.blockFormat());
        blocks.emplace_back(block.position(), DeltaStyler::blockFormat(line, style));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat cf = fragment.charFormat();
            const DeltaInlineFormat inlineFormat = DeltaInlineFormat::fromCharFormat(cf);
            QTextCharFormat next;
            if (auto embed = DeltaEmbed::fromCharFormat(cf))
                next = DeltaStyler::embedFormat(*embed, inlineFormat);
            else
                next = DeltaStyler::charFormat(inlineFormat, style, line.blockquote);
            ranges.push_back({fragment.position(), fragment.position() + fragment.length(), next});
        }
    }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const auto& [position, format] : blocks) {
        cursor.setPosition(position);
        cursor.setBlockFormat(format);
    }
    for (const Range& r : ranges) {
        cursor.setPosition(r.start);
        cursor.setPosition(r.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(r.format);
    }
    cursor.endEditBlock();
}

} // namespace

bool DeltaStyler::isOpenableLink(const QString& link) {
    return isWebAddress(QUrl(link.trimmed(), QUrl::StrictMode));
}

QTextCharFormat DeltaStyler::charFormat(const DeltaInlineFormat& format, const DeltaStyle& style,
                                        bool inQuote) {
    QTextCharFormat cf;
    format.writeTo(cf);
    if (format.bold)
        cf.setFontWeight(QFont::Bold);
    if (format.italic || inQuote)
        cf.setFontItalic(true);
    if (format.underline)
        cf.setFontUnderline(true);
    if (format.strike)
        cf.setFontStrikeOut(true);
    if (format.code) {
        cf.setFontFamilies(QStringList{style.codeFontFamily});
        cf.setFontFixedPitch(true);
        cf.setForeground(style.codeColor);
        cf.setBackground(style.codeBackground);
    }
    if (!format.link.isEmpty()) {
        cf.setForeground(style.linkColor);
        cf.setFontUnderline(true);
        if (isOpenableLink(format.link)) {
            cf.setAnchor(true);
            cf.setAnchorHref(format.link.trimmed());
        }
    }
    if (!format.color.isEmpty())
        if (QColor c = documentColor(format.color); c.isValid())
            cf.setForeground(c);
    if (!format.background.isEmpty())
        if (QColor c = documentColor(format.background); c.isValid())
            cf.setBackground(c);
    return cf;
}

QTextCharFormat DeltaStyler::embedFormat(const DeltaEmbed& embed, const DeltaInlineFormat& format) {
    QTextCharFormat cf;
    format.writeTo(cf);
    embed.writeTo(cf);
    return cf;
}

QTextBlockFormat DeltaStyler::blockFormat(const DeltaLineFormat& format, const DeltaStyle& style) {
    QTextBlockFormat bf;
    format.writeTo(bf);
    bf.setLineHeight(style.lineHeight * 100.0, QTextBlockFormat::ProportionalHeight);
    if (format.blockquote)
        bf.setLeftMargin(style.quoteIndent);
    return bf;
}

void DeltaStyler::restyle(QTextDocument& document, const DeltaStyle& style) {
    document.setDefaultFont(style.font());
    restyleRange(document, document.begin(), document.end(), style);
}

void DeltaStyler::restyleBlocks(QTextDocument& document, int firstPosition, int lastPosition,
                                const DeltaStyle& style) {
    const QTextBlock first = document.findBlock(std::min(firstPosition, lastPosition));
    const QTextBlock last = document.findBlock(std::max(firstPosition, lastPosition));
    restyleRange(document, first, last.isValid() ? last.next() : document.end(), style);
}

QList<QRectF> DeltaStyler::quoteBarRects(QTextDocument& document, const DeltaStyle& style) {
    QList<QRectF> bars;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const qreal x = document.documentMargin();
    bool open = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.blockFormat().boolProperty(delta_property::Blockquote)) {
            open = false;
            continue;
        }
        const QRectF r = layout->blockBoundingRect(block);
        if (open) {
            bars.last().setBottom(r.bottom());
        } else {
            bars.append(QRectF(x, r.top(), style.quoteBarWidth, r.height()));
            open = true;
        }
    }
    return bars;
}

} // namespace orvo
