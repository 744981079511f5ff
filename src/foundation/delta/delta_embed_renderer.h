#pragma once

#include <QRectF>
#include <QSizeF>

class QPainter;
class QTextDocument;

namespace orvo {

struct DeltaEmbed;

// Draws one kind of embed inside a QTextDocument (registered with DeltaEmbedHandler by kind).
// `position` is the embed's document position. A renderer whose picture arrives later (an image
// still loading) calls DeltaEmbedHandler::refresh so the document lays it out again.
class DeltaEmbedRenderer {
public:
    virtual ~DeltaEmbedRenderer() = default;
    virtual QSizeF size(const DeltaEmbed& embed, QTextDocument& document, int position) = 0;
    virtual void paint(QPainter& painter, const QRectF& rect, const DeltaEmbed& embed,
                       QTextDocument& document, int position) = 0;
};

} // namespace orvo
