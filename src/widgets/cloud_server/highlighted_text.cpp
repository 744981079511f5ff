#include "widgets/cloud_server/highlighted_text.h"

#include <QFontMetricsF>
#include <QPainter>

namespace orvo {

void paintHighlightedText(QPainter& painter, const QRectF& rect, const QList<HighlightPiece>& pieces,
                          const HighlightedTextStyle& style) {
    painter.save();
    painter.setClipRect(rect);
    painter.setPen(style.color);
    qreal x = rect.left();
    for (const HighlightPiece& piece : pieces) {
        const QFont& font = piece.matched ? style.highlightFont : style.font;
        const QFontMetricsF metrics(font);
        const qreal room = rect.right() - x;
        if (room <= 0)
            break;
        QString text = piece.text;
        qreal width = metrics.horizontalAdvance(text);
        const bool cut = width > room;
        if (cut) {
            text = metrics.elidedText(text, Qt::ElideRight, room);
            width = metrics.horizontalAdvance(text);
        }
        const QRectF box(x, rect.top(), width, rect.height());
        if (piece.matched) {
            const qreal h = metrics.height();
            painter.fillRect(QRectF(x, rect.center().y() - h / 2, width, h), style.highlightBackground);
        }
        painter.setFont(font);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        x += width;
        if (cut)
            break;
    }
    painter.restore();
}

} // namespace orvo
