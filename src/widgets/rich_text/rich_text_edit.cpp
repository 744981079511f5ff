#include "widgets/rich_text/rich_text_edit.h"

#include "foundation/delta/delta_embed_handler.h"
#include "foundation/delta/delta_styler.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>

namespace orvo {

RichTextEdit::RichTextEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(true);
    viewport()->setAutoFillBackground(false);
    m_embeds = new DeltaEmbedHandler(this);
    m_embeds->install(*document());
    connect(document(), &QTextDocument::documentLayoutChanged, this,
            [this] { m_embeds->install(*document()); });
}

RichTextEdit::~RichTextEdit() = default;

void RichTextEdit::setDeltaStyle(const DeltaStyle& style) {
    m_style = style;
    setFont(style.font());
    DeltaStyler::restyle(*document(), style);
    viewport()->update();
}

QString RichTextEdit::plainInsertText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\r':
        case 0x2029: // paragraph separator
        case 0x2028: // line separator: a break inside a line has no delta form
            out += u'\n';
            break;
        case 0xFDD0: // frame marks
        case 0xFDD1:
        case 0xFFFC: // object replacement: an embed without its object
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool RichTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText();
}

void RichTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText() || isReadOnly())
        return;
    const QString text = plainInsertText(source->text());
    if (text.isEmpty())
        return;
    // Typed with the caret's format, as if entered by hand: no format of the source survives.
    QTextCursor cursor = textCursor();
    const QTextCharFormat format = currentCharFormat();
    cursor.beginEditBlock();
    cursor.insertText(text, format);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void RichTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier) && !isReadOnly()) {
        // QTextEdit makes Shift+Enter a line separator inside the line; here every Enter starts a line.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), ushort(event->count()));
        QTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextEdit::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    const QList<QRectF> bars = DeltaStyler::quoteBarRects(*document(), m_style);
    if (bars.isEmpty())
        return;
    QPainter p(viewport());
    p.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    for (const QRectF& bar : bars)
        p.fillRect(bar, m_style.quoteBarColor);
}

} // namespace orvo
