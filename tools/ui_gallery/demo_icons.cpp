#include "demo_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orvo::gallery {

QIcon demoIcon(DemoGlyph glyph) {
    QPixmap pix(48, 48);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, 4.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case DemoGlyph::Lock:
        p.drawRoundedRect(QRectF(9, 21, 30, 21), 4, 4);
        p.drawArc(QRectF(15, 7, 18, 24), 0, 180 * 16);
        p.drawLine(QPointF(15, 19), QPointF(15, 21));
        p.drawLine(QPointF(33, 19), QPointF(33, 21));
        break;
    case DemoGlyph::Shield: {
        QPainterPath path;
        path.moveTo(24, 5);
        path.lineTo(40, 11);
        path.cubicTo(40, 28, 33, 38, 24, 43);
        path.cubicTo(15, 38, 8, 28, 8, 11);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case DemoGlyph::Check:
        p.drawPolyline(QPolygonF({QPointF(9, 25), QPointF(19, 35), QPointF(39, 13)}));
        break;
    case DemoGlyph::Bell: {
        QPainterPath path;
        path.moveTo(10, 35);
        path.lineTo(38, 35);
        path.cubicTo(34, 31, 35, 24, 35, 20);
        path.cubicTo(35, 8, 13, 8, 13, 20);
        path.cubicTo(13, 24, 14, 31, 10, 35);
        p.drawPath(path);
        p.drawLine(QPointF(20, 41), QPointF(28, 41));
        break;
    }
    case DemoGlyph::Gear:
        p.drawEllipse(QPointF(24, 24), 7, 7);
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(24, 24);
            p.rotate(45 * i);
            p.drawLine(QPointF(0, -13), QPointF(0, -18));
            p.restore();
        }
        p.drawEllipse(QPointF(24, 24), 13, 13);
        break;
    case DemoGlyph::Trash:
        p.drawLine(QPointF(8, 13), QPointF(40, 13));
        p.drawLine(QPointF(19, 7), QPointF(29, 7));
        p.drawRoundedRect(QRectF(12, 13, 24, 28), 3, 3);
        break;
    case DemoGlyph::Person:
        p.drawEllipse(QPointF(24, 16), 8, 8);
        p.drawArc(QRectF(9, 28, 30, 26), 0, 180 * 16);
        break;
    }
    return QIcon(pix);
}

} // namespace orvo::gallery
