#include "widgets/chat/chat_text_layout.h"

#include "foundation/delta/delta_document.h"
#include "foundation/delta/delta_embed.h"
#include "foundation/delta/delta_embed_handler.h"
#include "foundation/delta/delta_styler.h"
#include "foundation/inert_text_document.h"
#include "utils/link_opener.h"
#include "widgets/chat/chat_emoji_pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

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

// The JSON text `prefix`, cut anywhere, closed as what it began: a string cut inside is ended
// (without a half escape or half surrogate pair), a key without its value is dropped, and the
// open lists and objects are closed.
QString closeCutJson(QStringView prefix) {
    QString out = prefix.toString();
    std::vector<QChar> open;
    bool inString = false;
    bool escape = false;
    bool expectKey = false;
    bool stringIsKey = false;
    qsizetype stringStart = -1;
    qsizetype keyStart = -1; // of the last key of the innermost object
    bool lastClosedWasKey = false;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (inString) {
            if (escape)
                escape = false;
            else if (c == u'\\')
                escape = true;
            else if (c == u'"') {
                inString = false;
                lastClosedWasKey = stringIsKey;
            }
            continue;
        }
        switch (c.unicode()) {
        case u'"':
            inString = true;
            stringStart = i;
            stringIsKey = !open.empty() && open.back() == u'{' && expectKey;
            if (stringIsKey)
                keyStart = i;
            break;
        case u'{':
        case u'[':
            open.push_back(c);
            expectKey = c == u'{';
            break;
        case u'}':
        case u']':
            if (!open.empty())
                open.pop_back();
            expectKey = false;
            break;
        case u',':
            expectKey = !open.empty() && open.back() == u'{';
            break;
        case u':':
            expectKey = false;
            break;
        default:
            break;
        }
    }
    if (inString) {
        if (stringIsKey) {
            out.truncate(stringStart);
        } else {
            if (escape)
                out.chop(1);
            static const QRegularExpression halfEscape(QStringLiteral("\\\\u[0-9A-Fa-f]{0,3}$"));
            out.remove(halfEscape);
            if (!out.isEmpty() && out.back().isHighSurrogate())
                out.chop(1);
            out.append(u'"');
        }
    } else {
        // A number or word cut anywhere may read as another value: it goes with its key.
        while (!out.isEmpty() && (out.back().isLetterOrNumber() || out.back() == u'.' || out.back() == u'-' ||
                                  out.back() == u'+'))
            out.chop(1);
    }
    for (;;) {
        while (!out.isEmpty() && out.back().isSpace())
            out.chop(1);
        if (!inString && lastClosedWasKey && out.endsWith(u'"') && keyStart >= 0) {
            out.truncate(keyStart); // a key cut before its colon
            keyStart = -1;
            lastClosedWasKey = false;
        } else if (out.endsWith(u',')) {
            out.chop(1);
        } else if (out.endsWith(u':') && keyStart >= 0 && keyStart < out.size()) {
            out.truncate(keyStart);
            keyStart = -1;
        } else {
            break;
        }
    }
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        out.append(*it == u'{' ? u'}' : u']');
    return out;
}

// The delta document that the cut JSON text `prefix` began: its whole operations, and the text
// of the one it was cut in; nothing when it began no document.
std::optional<DeltaDocument> cutDocument(QStringView prefix) {
    if (!prefix.trimmed().startsWith(u'['))
        return std::nullopt;
    Json ops;
    try {
        ops = parseJson(closeCutJson(prefix));
    } catch (const JsonError&) {
        return std::nullopt;
    }
    if (!ops.is_array())
        return std::nullopt;
    // The operation that was cut: its text stays, a cut picture or address does not.
    if (!ops.empty() &&
        !(ops.back().is_object() && ops.back().contains("insert") && ops.back()["insert"].is_string()))
        ops.erase(ops.end() - 1);
    for (int attempt = 0; attempt < 2 && !ops.empty(); ++attempt) {
        Json closed = ops;
        closed.push_back(Json{{"insert", "\n"}});
        if (std::optional<DeltaDocument> document = DeltaDocument::tryFromJson(closed))
            return document;
        ops.erase(ops.end() - 1); // the cut operation, with an attribute cut short
    }
    return std::nullopt;
}

// Leaves at most kShownChars characters in at most kShownLines lines; true when it cut.
bool clipDocument(QTextDocument& document) {
    int end = -1;
    if (document.blockCount() > ChatTextLayout::kShownLines) {
        const QTextBlock last = document.findBlockByNumber(ChatTextLayout::kShownLines - 1);
        end = last.position() + last.length() - 1;
    }
    if (document.characterCount() - 1 > ChatTextLayout::kShownChars)
        end = end < 0 ? ChatTextLayout::kShownChars : qMin(end, ChatTextLayout::kShownChars);
    if (end < 0)
        return false;
    QTextCursor cursor(&document);
    cursor.setPosition(end);
    // Never between the two halves of a surrogate pair.
    if (end > 0 && document.characterAt(end - 1).isHighSurrogate())
        cursor.setPosition(end - 1);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    return true;
}

// A document laid out only once it is built: with a null page size no edit lays it out, until
// heightAt gives it its width.
template <class Document> std::shared_ptr<Document> unlaidOutDocument() {
    auto document = std::make_shared<Document>();
    document->setPageSize(QSizeF(0, 0));
    document->setUndoRedoEnabled(false);
    return document;
}

QTextOption wrapping() {
    QTextOption option;
    // Long addresses and CJK runs without spaces wrap too.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

} // namespace

QString ChatTextLayout::layoutKey(const QString& text) {
    if (text.size() <= kReadLimit)
        return text;
    return text.left(kReadLimit) + kEllipsis;
}

ChatTextLayout::ChatTextLayout(const QString& whole, const ChatTextStyle& style, DeltaEmbedHandler& embeds,
                               ChatEmojiPictures& emoji)
    : m_delta(style.delta) {
    const bool cut = whole.size() > kReadLimit;
    const QString text = cut ? whole.left(kReadLimit) : whole;
    ChatTextContent content;
    if (!cut) {
        content = _buildTextContent(text);
    } else if (std::optional<DeltaDocument> document = cutDocument(text)) {
        content = {ChatTextKind::Rich, std::move(document)};
    } else {
        content = _buildTextContent(text);
        if (content.kind == ChatTextKind::Rich) // the prefix happens to be a whole list
            content = {ChatTextKind::Plain, std::nullopt};
    }
    m_kind = content.kind;
    switch (m_kind) {
    case ChatTextKind::Rich: {
        m_document = unlaidOutDocument<QTextDocument>();
        embeds.install(*m_document);
        content.document->writeTo(*m_document, style.delta);
        fitPictureLines(*m_document);
        break;
    }
    case ChatTextKind::Html: {
        auto document = unlaidOutDocument<InertTextDocument>();
        document->setDefaultFont(style.font);
        document->setDefaultStyleSheet(style.htmlSheet);
        document->setHtml(text);
        document->refuseImages();
        m_document = std::move(document);
        break;
    }
    case ChatTextKind::Plain: {
        m_document = unlaidOutDocument<QTextDocument>();
        m_document->setDefaultFont(style.font);
        m_document->setPlainText(text);
        break;
    }
    case ChatTextKind::Empty:
        return;
    }
    m_clipped = clipDocument(*m_document) || cut;
    if (m_clipped) {
        QTextCursor end(m_document.get());
        end.movePosition(QTextCursor::End);
        end.insertText(QString(kEllipsis));
    }
    emoji.install(*m_document);
    emoji.replaceEmoji(*m_document);
    m_document->setDocumentMargin(0);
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
