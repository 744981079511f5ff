#pragma once

#include <QColor>
#include <QSizeF>

class QPainter;

namespace orvo {

// A dashed rounded outline over a whole size: dashes of `dash` with gaps of `gap` along the
// outline from its start, stroked at `strokeWidth`.
class DashedBorderPainter {
public:
    DashedBorderPainter(QColor color, qreal dash, qreal gap, qreal strokeWidth, qreal radius)
        : m_color(color), m_dash(dash), m_gap(gap), m_strokeWidth(strokeWidth), m_radius(radius) {}

    void paint(QPainter& painter, const QSizeF& size) const;
    // Only a change of colour changes the picture.
    bool shouldRepaint(const DashedBorderPainter& other) const { return m_color != other.m_color; }

private:
    QColor m_color;
    qreal m_dash;
    qreal m_gap;
    qreal m_strokeWidth;
    qreal m_radius;
};

} // namespace orvo
