#include "widgets/kit_drawing/cached_paint.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <cmath>

namespace orvo {

void paintCached(QPainter& painter, const QRect& rect, const QString& key,
                 const std::function<void(QPainter&, const QRect&)>& draw) {
    if (rect.isEmpty())
        return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QString full = key + QStringLiteral(":%1x%2@%3").arg(rect.width()).arg(rect.height()).arg(dpr);
    QPixmap pixmap;
    if (!QPixmapCache::find(full, &pixmap)) {
        pixmap = QPixmap(QSize(int(std::ceil(rect.width() * dpr)), int(std::ceil(rect.height() * dpr))));
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        {
            QPainter p(&pixmap);
            p.setRenderHint(QPainter::Antialiasing);
            draw(p, QRect(QPoint(0, 0), rect.size()));
        }
        QPixmapCache::insert(full, pixmap);
    }
    painter.drawPixmap(rect.topLeft(), pixmap);
}

} // namespace orvo
