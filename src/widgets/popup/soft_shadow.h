#pragma once

#include <QColor>
#include <QMargins>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace orvo {

// A blurred drop shadow drawn as rings of falling alpha around a rounded box; cheap enough for
// every paint (no pixmaps, no effects). The rings under the box add up to about `color`'s alpha.
struct SoftShadow {
    QColor color;
    int blur = 6;     // how many rings; they reach blur / 2 pixels beyond the box
    QPointF offset;   // moves the shadow, e.g. (0, 2) downwards
    qreal spread = 0; // grows the shadow's box before the rings
};

void paintSoftShadow(QPainter& painter, const QRectF& box, qreal radius, const SoftShadow& shadow);
// How far the shadow reaches beyond the box on each side: the room a widget leaves around its box.
QMargins softShadowMargins(const SoftShadow& shadow);

} // namespace orvo
