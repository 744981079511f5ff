#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace orvo {

// The rubber band over the file views: `rect` in the page's coordinates, as the views report the
// entries' rectangles, filled then outlined with a 1 px stroke.
class SelectionRectanglePainter {
public:
    SelectionRectanglePainter(QRect rect, QColor fillColor, QColor borderColor)
        : m_rect(rect), m_fill(fillColor), m_border(borderColor) {}

    void paint(QPainter& painter) const;
    // Whether painting `other` in place of this one changes the picture.
    bool shouldRepaint(const SelectionRectanglePainter& other) const {
        return m_rect != other.m_rect || m_fill != other.m_fill || m_border != other.m_border;
    }

private:
    QRect m_rect;
    QColor m_fill;
    QColor m_border;
};

} // namespace orvo
