#pragma once

#include "foundation/delta/delta_embed_renderer.h"

namespace orvo {

// The renderer of {"timeStamp": text} embeds: a clock icon and the embed's text, in the secondary
// text colour, as high as a line of the document's font. Its plain-text form is the text
// (DeltaDocument::defaultEmbedText).
class TimeStampEmbedBuilder : public DeltaEmbedRenderer {
public:
    static constexpr qreal kIconGap = 4;

    QSizeF size(const DeltaEmbed& embed, QTextDocument& document, int position) override;
    void paint(QPainter& painter, const QRectF& rect, const DeltaEmbed& embed, QTextDocument& document,
               int position) override;
};

} // namespace orvo
