#include "widgets/form/tinted_icon.h"

#include <QPainter>

namespace orvo {

void TintedIcon::setIcon(const QIcon& icon) {
    m_icon = icon;
    m_cache = QPixmap();
}

const QPixmap& TintedIcon::pixmap(const QSize& size, const QColor& color, qreal ratio) {
    if (!m_cache.isNull() && size == m_size && color == m_color && qFuzzyCompare(ratio, m_ratio))
        return m_cache;
    m_size = size;
    m_color = color;
    m_ratio = ratio;
    if (m_icon.isNull() || size.isEmpty()) {
        m_cache = QPixmap();
        return m_cache;
    }
    QPixmap shape = m_icon.pixmap(size, ratio);
    QPixmap tinted(shape.size());
    tinted.setDevicePixelRatio(shape.devicePixelRatio());
    tinted.fill(Qt::transparent);
    QPainter p(&tinted);
    p.drawPixmap(0, 0, shape);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRect(QPoint(0, 0), shape.size()), color);
    p.end();
    m_cache = tinted;
    return m_cache;
}

void TintedIcon::paint(QPainter& painter, const QRectF& target, const QColor& color) {
    if (m_icon.isNull())
        return;
    const QSize size = target.size().toSize();
    const QPixmap& pix = pixmap(size, color, painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
    if (pix.isNull())
        return;
    const QSizeF drawn = QSizeF(pix.size()) / pix.devicePixelRatio();
    painter.drawPixmap(QRectF(target.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn), pix,
                       QRectF(pix.rect()));
}

} // namespace orvo
