#include "widgets/chat/chat_text_layout.h"

#include "foundation/delta/delta_embed.h"
#include "foundation/delta/delta_embed_handler.h"
#include "foundation/delta/delta_styler.h"
#include "foundation/inert_text_document.h"
#include "utils/link_opener.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace orvo {

namespace {

// A line holding a picture is as high as the picture: the proportional line height of text
// lines would add 40 % of the picture below it.
void fitPictureLines(QTextDocument& document) {
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        bool picture = false;
        for (auto it = block.begin(); !it.atEnd() && !picture; ++it) {
            const auto embed = DeltaEmbed::fromCharFormat(it.fragment().charFormat());
            picture = embed && embed->type == DeltaEmbed::Image;
        }
        if (!picture)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setLineHeight(100, QTextBlockFormat::SingleHeight);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

QTextOption wrapping() {
    QTextOption option;
    // Long addresses and CJK runs without spaces wrap too.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

} // namespace

ChatTextLayout::ChatTextLayout(const QString& text, const ChatTextStyle& style, DeltaEmbedHandler& embeds)
    : m_delta(style.delta) {
    ChatTextContent content = _buildTextContent(text);
    m_kind = content.kind;
    switch (m_kind) {
    case ChatTextKind::Rich: {
        m_document = std::make_shared<QTextDocument>();
        embeds.install(*m_document);
        content.document->writeTo(*m_document, style.delta);
        fitPictureLines(*m_document);
        break;
    }
    case ChatTextKind::Html: {
        auto document = std::make_shared<InertTextDocument>();
        document->setDefaultFont(style.font);
        document->setDefaultStyleSheet(style.htmlSheet);
        document->setHtml(text);
        document->refuseImages();
        m_document = std::move(document);
        break;
    }
    case ChatTextKind::Plain: {
        m_document = std::make_shared<QTextDocument>();
        m_document->setDefaultFont(style.font);
        m_document->setPlainText(text);
        break;
    }
    case ChatTextKind::Empty:
        return;
    }
    m_document->setDocumentMargin(0);
    m_document->setUndoRedoEnabled(false);
    m_document->setDefaultTextOption(wrapping());
}

ChatTextLayout::~ChatTextLayout() = default;

qreal ChatTextLayout::heightAt(int width) {
    if (!m_document)
        return 0;
    if (width != m_width) {
        m_width = width;
        m_document->setTextWidth(qMax(1, width));
        m_quoteBars =
            m_kind == ChatTextKind::Rich ? DeltaStyler::quoteBarRects(*m_document, m_delta) : QList<QRectF>();
    }
    return m_document->size().height();
}

void ChatTextLayout::draw(QPainter& painter, const QPointF& topLeft, const QColor& textColor,
                          bool withText) const {
    if (!m_document)
        return;
    painter.save();
    painter.translate(topLeft);
    for (const QRectF& bar : m_quoteBars)
        painter.fillRect(bar, m_delta.quoteBarColor);
    QRectF clip(QPointF(0, 0), m_document->size());
    if (painter.hasClipping())
        clip = clip.intersected(painter.clipBoundingRect());
    if (withText && !clip.isEmpty()) {
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, textColor);
        context.clip = clip;
        m_document->documentLayout()->draw(&painter, context);
    }
    painter.restore();
}

QString ChatTextLayout::linkAt(const QTextDocument& document, const QPointF& pos) {
    const QString anchor = document.documentLayout()->anchorAt(pos);
    return LinkOpener::isOpenableLink(anchor) ? anchor : QString();
}

std::optional<QString> ChatTextLayout::imageAt(const QTextDocument& document, const QPointF& pos) {
    const auto embed = DeltaEmbed::fromCharFormat(document.documentLayout()->formatAt(pos));
    if (!embed || embed->type != DeltaEmbed::Image)
        return std::nullopt;
    return embed->text();
}

} // namespace orvo
