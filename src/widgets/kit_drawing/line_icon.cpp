#include "widgets/kit_drawing/line_icon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace orvo {

namespace {

constexpr qreal kGrid = 24.0;

// An arrow-headed arc around the centre, for the rotate, reset and refresh icons.
void rotationArrow(QPainter& p, bool clockwise, qreal startDeg, qreal spanDeg) {
    const QRectF circle(5, 5, 14, 14);
    QPainterPath arc;
    arc.arcMoveTo(circle, startDeg);
    arc.arcTo(circle, startDeg, clockwise ? -spanDeg : spanDeg);
    p.drawPath(arc);
    // Head at the end of the arc, pointing along it.
    const qreal endDeg = startDeg + (clockwise ? -spanDeg : spanDeg);
    const qreal rad = qDegreesToRadians(endDeg);
    const QPointF end(12 + 7 * std::cos(rad), 12 - 7 * std::sin(rad));
    // Tangent direction of travel (Qt angles grow counter-clockwise, y grows downwards).
    const qreal sign = clockwise ? -1.0 : 1.0;
    const QPointF tangent(-std::sin(rad) * sign, -std::cos(rad) * sign);
    const QPointF normal(-tangent.y(), tangent.x());
    const qreal len = 3.6;
    p.drawLine(end, end - tangent * len + normal * len);
    p.drawLine(end, end - tangent * len - normal * len);
}

void letter(QPainter& p, const QString& text, bool bold, bool italic, bool serif) {
    QFont f;
    if (serif)
        f.setFamilies({QStringLiteral("serif")});
    f.setPixelSize(17);
    f.setBold(bold);
    f.setItalic(italic);
    p.setFont(f);
    p.drawText(QRectF(0, 0, kGrid, kGrid - 1), Qt::AlignCenter, text);
}

void magnifier(QPainter& p, bool plus) {
    p.drawEllipse(QRectF(4, 4, 13, 13));
    p.drawLine(QPointF(15, 15), QPointF(20.5, 20.5));
    p.drawLine(QPointF(7, 10.5), QPointF(14, 10.5));
    if (plus)
        p.drawLine(QPointF(10.5, 7), QPointF(10.5, 14));
}

void picture(QPainter& p, bool broken) {
    QPainterPath frame;
    frame.addRoundedRect(QRectF(3.5, 4.5, 17, 15), 2, 2);
    p.drawPath(frame);
    p.drawEllipse(QRectF(7, 8, 3, 3));
    QPainterPath hills;
    hills.moveTo(4, 18);
    hills.lineTo(10, 12.5);
    hills.lineTo(13.5, 15.5);
    hills.lineTo(16, 13.5);
    hills.lineTo(20, 17);
    p.drawPath(hills);
    if (broken)
        p.drawLine(QPointF(3, 21), QPointF(21, 3));
}

void draw(QPainter& p, LineIcon icon, const QColor& color) {
    QPen pen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (icon) {
    case LineIcon::Bold:
        letter(p, QStringLiteral("B"), true, false, false);
        break;
    case LineIcon::Italic:
        letter(p, QStringLiteral("I"), false, true, true);
        break;
    case LineIcon::Underline:
        p.drawLine(QPointF(6, 21), QPointF(18, 21));
        {
            QPainterPath u;
            u.moveTo(7.5, 4);
            u.lineTo(7.5, 11.5);
            u.cubicTo(7.5, 17.5, 16.5, 17.5, 16.5, 11.5);
            u.lineTo(16.5, 4);
            p.drawPath(u);
        }
        break;
    case LineIcon::Code:
        p.drawPolyline(QPolygonF({QPointF(8.5, 7), QPointF(3.5, 12), QPointF(8.5, 17)}));
        p.drawPolyline(QPolygonF({QPointF(15.5, 7), QPointF(20.5, 12), QPointF(15.5, 17)}));
        p.drawLine(QPointF(13.5, 5), QPointF(10.5, 19));
        break;
    case LineIcon::Quote:
        p.setBrush(color);
        for (qreal x : {4.5, 13.0}) {
            QPainterPath q;
            q.addEllipse(QRectF(x, 8.5, 6, 6));
            p.drawPath(q);
            QPainterPath tail;
            tail.moveTo(x + 6, 11.5);
            tail.cubicTo(x + 6, 16, x + 3.5, 18, x + 1, 18.5);
            p.setBrush(Qt::NoBrush);
            p.drawPath(tail);
            p.setBrush(color);
        }
        break;
    case LineIcon::RotateLeft:
        rotationArrow(p, false, -60, 260);
        break;
    case LineIcon::RotateRight:
        rotationArrow(p, true, 240, 260);
        break;
    case LineIcon::ZoomIn:
        magnifier(p, true);
        break;
    case LineIcon::ZoomOut:
        magnifier(p, false);
        break;
    case LineIcon::Reset:
        rotationArrow(p, false, 30, 300);
        p.setBrush(color);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12, 12), 1.6, 1.6);
        break;
    case LineIcon::Refresh:
        rotationArrow(p, true, 120, 300);
        break;
    case LineIcon::Close:
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    case LineIcon::ChevronLeft:
        p.drawPolyline(QPolygonF({QPointF(15, 6), QPointF(9, 12), QPointF(15, 18)}));
        break;
    case LineIcon::ChevronRight:
        p.drawPolyline(QPolygonF({QPointF(9, 6), QPointF(15, 12), QPointF(9, 18)}));
        break;
    case LineIcon::Plus:
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        break;
    case LineIcon::Image:
        picture(p, false);
        break;
    case LineIcon::Clock:
        p.drawEllipse(QRectF(3.5, 3.5, 17, 17));
        p.drawPolyline(QPolygonF({QPointF(12, 7.5), QPointF(12, 12), QPointF(15.5, 14)}));
        break;
    case LineIcon::ErrorOutline:
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.drawLine(QPointF(12, 7.5), QPointF(12, 13));
        p.setBrush(color);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12, 16.5), 1.3, 1.3);
        break;

    case LineIcon::BrokenImage:
        picture(p, true);
        break;
    case LineIcon::Strike:
        letter(p, QStringLiteral("S"), false, false, false);
        p.drawLine(QPointF(4, 12), QPointF(20, 12));
        break;
    case LineIcon::Link: {
        // Two rounded links of a chain, crossing at the centre.
        p.translate(12, 12);
        p.rotate(-45);
        p.drawRoundedRect(QRectF(-9.5, -3.5, 11, 7), 3.5, 3.5);
        p.drawRoundedRect(QRectF(-1.5, -3.5, 11, 7), 3.5, 3.5);
        break;
    }
    case LineIcon::TextColor:
        p.drawPolyline(QPolygonF({QPointF(6.5, 17), QPointF(12, 3.5), QPointF(17.5, 17)}));
        p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
        p.drawLine(QPointF(4, 21), QPointF(20, 21));
        break;
    case LineIcon::BackgroundColor: {
        // A tipped paint bucket with a drop beside it.
        QPainterPath bucket;
        bucket.moveTo(4, 11);
        bucket.lineTo(11, 4);
        bucket.lineTo(18, 11);
        bucket.lineTo(11, 18);
        bucket.closeSubpath();
        p.drawPath(bucket);
        p.drawLine(QPointF(4, 11), QPointF(18, 11));
        QPainterPath drop;
        drop.moveTo(20, 14);
        drop.cubicTo(18.5, 17, 18.5, 19, 20, 19);
        drop.cubicTo(21.5, 19, 21.5, 17, 20, 14);
        p.drawPath(drop);
        p.drawLine(QPointF(3, 21.5), QPointF(21, 21.5));
        break;
    }
    case LineIcon::Smiley: {
        p.drawEllipse(QRectF(3, 3, 18, 18));
        QPainterPath smile;
        smile.moveTo(8, 14);
        smile.cubicTo(9.5, 17, 14.5, 17, 16, 14);
        p.drawPath(smile);
        p.setBrush(color);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(9, 9.5), 1.3, 1.3);
        p.drawEllipse(QPointF(15, 9.5), 1.3, 1.3);
        break;
    }
    case LineIcon::Send: {
        // An outlined paper plane pointing right.
        QPainterPath plane;
        plane.moveTo(3, 4);
        plane.lineTo(21, 12);
        plane.lineTo(3, 20);
        plane.lineTo(6, 12);
        plane.closeSubpath();
        p.drawPath(plane);
        p.drawLine(QPointF(6, 12), QPointF(13, 12));
        break;
    }
    case LineIcon::ArrowUp:
        p.drawLine(QPointF(12, 19), QPointF(12, 5));
        p.drawPolyline(QPolygonF({QPointF(6, 11), QPointF(12, 5), QPointF(18, 11)}));
        break;
    case LineIcon::ArrowDown:
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawPolyline(QPolygonF({QPointF(6, 13), QPointF(12, 19), QPointF(18, 13)}));
        break;
    case LineIcon::Gif: {
        QPainterPath box;
        box.addRoundedRect(QRectF(2.5, 5.5, 19, 13), 2.5, 2.5);
        p.drawPath(box);
        QFont f;
        f.setPixelSize(8);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QPen(color, 1));
        p.drawText(QRectF(2.5, 5.5, 19, 13), Qt::AlignCenter, QStringLiteral("GIF"));
        break;
    }
    }
}

} // namespace

void LineIcons::paint(QPainter& painter, const QRectF& rect, LineIcon icon, const QColor& color) {
    const qreal side = std::min(rect.width(), rect.height());
    if (side <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
    painter.scale(side / kGrid, side / kGrid);
    draw(painter, icon, color);
    painter.restore();
}

QPixmap LineIcons::pixmap(LineIcon icon, int size, const QColor& color, qreal devicePixelRatio) {
    QPixmap pm(QSize(size, size) * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(p, QRectF(0, 0, size, size), icon, color);
    return pm;
}

} // namespace orvo
