#pragma once

#include "foundation/delta/delta_attributes.h"
#include "foundation/delta/delta_style.h"

#include <QList>
#include <QRectF>
#include <QTextBlockFormat>
#include <QTextCharFormat>

class QTextDocument;

namespace orvo {

struct DeltaEmbed;

// Turns semantic attributes into the look of a DeltaStyle. The formats it makes carry the
// semantic properties as well, so whatever is typed with them writes back the same attributes.
class DeltaStyler {
public:
    // A run of text; `inQuote` adds the italic look of quote lines without the italic attribute.
    static QTextCharFormat charFormat(const DeltaInlineFormat& format, const DeltaStyle& style, bool inQuote);
    // An embed (one object replacement character) with the attributes it carries.
    static QTextCharFormat embedFormat(const DeltaEmbed& embed, const DeltaInlineFormat& format);
    static QTextBlockFormat blockFormat(const DeltaLineFormat& format, const DeltaStyle& style);

    // Derives every visual property of the document again from its semantic properties, after a
    // theme change or after an edit changed a line's quote state. Semantics and text stay as they are.
    static void restyle(QTextDocument& document, const DeltaStyle& style);
    // The same for the blocks from `firstPosition` to `lastPosition` (inclusive) only.
    static void restyleBlocks(QTextDocument& document, int firstPosition, int lastPosition,
                              const DeltaStyle& style);

    // Where the view paints the quote bars: one rectangle per run of consecutive quote lines, in
    // document coordinates (needs the document's layout; lays it out when needed).
    static QList<QRectF> quoteBarRects(QTextDocument& document, const DeltaStyle& style);

    // Links open only for these; any other link keeps its attribute but is not clickable.
    static bool isOpenableLink(const QString& link);
};

} // namespace orvo
