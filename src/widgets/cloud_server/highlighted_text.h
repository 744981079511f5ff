#pragma once

#include "utils/highlight_pieces.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>

class QPainter;

namespace orvo {

struct HighlightedTextStyle {
    QFont font;
    QFont highlightFont;
    QColor color;
    QColor highlightBackground;
};

// Draws the pieces on one line in `rect` (vertically centred): the matched ones in the highlight
// font on the highlight background. What does not fit ends in an ellipsis. The pieces are drawn
// as plain text, never as markup.
void paintHighlightedText(QPainter& painter, const QRectF& rect, const QList<HighlightPiece>& pieces,
                          const HighlightedTextStyle& style);

} // namespace orvo
