#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace orvo {

// The hover highlight of a message content: a rounded background in the theme's hover colour
// while the mouse is over it, nothing otherwise; corners of 4 for a "text" content and 8 for
// any other. It never takes the mouse from what lies beneath.
class HoverWidget {
public:
    static qreal radius(const QString& type);
    static void paint(QPainter& painter, const QRectF& rect, const QString& type, bool hovered);
};

} // namespace orvo
