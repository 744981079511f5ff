#include "pages/cloud_server/server_manage/files/components/selection_rectangle_painter.h"

#include <QPainter>

namespace orvo {

void SelectionRectanglePainter::paint(QPainter& painter) const {
    const QRectF band(m_rect);
    painter.fillRect(band, m_fill);
    painter.setPen(QPen(m_border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(band.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace orvo
