#include "widgets/popup/soft_shadow.h"

#include <QPainter>
#include <QtMath>

namespace orvo {

void paintSoftShadow(QPainter& painter, const QRectF& box, qreal radius, const SoftShadow& shadow) {
    if (shadow.blur <= 0 || shadow.color.alpha() == 0)
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    const QRectF base = box.translated(shadow.offset);
    const qreal rings = shadow.blur + 1;
    QColor ring = shadow.color;
    for (int i = shadow.blur; i > 0; --i) {
        ring.setAlphaF(float(shadow.color.alphaF() * 2.0 / rings * (1.0 - i / rings)));
        painter.setBrush(ring);
        const qreal grow = shadow.spread + i * 0.5;
        painter.drawRoundedRect(base.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    }
    painter.restore();
}

QMargins softShadowMargins(const SoftShadow& shadow) {
    const qreal reach = shadow.spread + qMax(0, shadow.blur) * 0.5;
    auto side = [](qreal v) { return qMax(0, qCeil(v)); };
    return QMargins(side(reach - shadow.offset.x()), side(reach - shadow.offset.y()),
                    side(reach + shadow.offset.x()), side(reach + shadow.offset.y()));
}

} // namespace orvo
