#include "widgets/friend/card_box.h"

#include "widgets/kit_drawing/cached_paint.h"
#include "widgets/popup/soft_shadow.h"

#include <QPainter>

namespace orvo {

void paintCardBox(QPainter& painter, const QRect& rect, int radius, const QColor& fill,
                  const SoftShadow& shadow) {
    const QMargins reach = softShadowMargins(shadow);
    const QString key = QStringLiteral("card-box:%1:%2:%3:%4:%5,%6")
                            .arg(radius)
                            .arg(fill.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(shadow.color.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(shadow.blur)
                            .arg(shadow.offset.x())
                            .arg(shadow.offset.y());
    paintCached(painter, rect.marginsAdded(reach), key, [&](QPainter& p, const QRect& area) {
        const QRectF box(area.marginsRemoved(reach));
        paintSoftShadow(p, box, radius, shadow);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(box, radius, radius);
    });
}

} // namespace orvo
