#include "widgets/kit_drawing/nine_patch.h"

#include <QPainter>

namespace orvo {

QImage ninePatchTile(const QSize& box, int corner, qreal ratio) {
    const int side = 2 * corner + 1;
    QImage tile(QSize(qMin(box.width(), side), qMin(box.height(), side)) * ratio,
                QImage::Format_ARGB32_Premultiplied);
    tile.setDevicePixelRatio(ratio);
    tile.fill(Qt::transparent);
    return tile;
}

QRectF ninePatchBox(const QImage& tile) {
    return QRectF(QPointF(0, 0), tile.deviceIndependentSize());
}

void drawNinePatch(QPainter& painter, const QRect& target, const QImage& tile) {
    if (tile.isNull() || target.isEmpty())
        return;
    // Pieces meet on whole device pixels, so no seam shows at any pixel ratio.
    const qreal ratio = tile.devicePixelRatio();
    const QRect device(QPoint(qRound(target.left() * ratio), qRound(target.top() * ratio)),
                       QSize(qRound(target.width() * ratio), qRound(target.height() * ratio)));
    const int w = tile.width(), h = tile.height(), mx = (w - 1) / 2, my = (h - 1) / 2;
    const int sx[] = {0, mx, mx + 1, w}, sy[] = {0, my, my + 1, h};
    const int tx[] = {device.left(), device.left() + mx, device.right() + 1 - (w - mx - 1),
                      device.right() + 1};
    const int ty[] = {device.top(), device.top() + my, device.bottom() + 1 - (h - my - 1),
                      device.bottom() + 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const QRectF to(tx[column] / ratio, ty[row] / ratio, (tx[column + 1] - tx[column]) / ratio,
                            (ty[row + 1] - ty[row]) / ratio);
            const QRectF from(sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]);
            if (to.isEmpty() || from.isEmpty())
                continue;
            if (row == 1 && column == 1)
                painter.fillRect(to, QColor::fromRgba(qUnpremultiply(tile.pixel(mx, my))));
            else
                painter.drawImage(to, tile, from);
        }
}

} // namespace orvo
