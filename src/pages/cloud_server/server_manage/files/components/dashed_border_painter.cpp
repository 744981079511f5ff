#include "pages/cloud_server/server_manage/files/components/dashed_border_painter.h"

#include <QPainter>
#include <QPen>

namespace orvo {

void DashedBorderPainter::paint(QPainter& painter, const QSizeF& size) const {
    if (m_strokeWidth <= 0 || m_dash <= 0)
        return;
    // A pen's dash pattern counts in stroke widths and starts at the outline's first point.
    QPen pen(m_color, m_strokeWidth);
    pen.setDashPattern({m_dash / m_strokeWidth, m_gap / m_strokeWidth});
    pen.setCapStyle(Qt::FlatCap);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal inset = m_strokeWidth / 2;
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset), m_radius,
                            m_radius);
    painter.restore();
}

} // namespace orvo
