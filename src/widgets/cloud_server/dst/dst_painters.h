#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRect>
#include <QString>

class QPainter;

namespace orvo::dst {

// The editor's font: `pixels` high, `weight`, with `spacing` px between letters.
QFont dstFont(int pixels, QFont::Weight weight, qreal spacing);
// `text` in `color` over a copy 1 px lower in `shadow` (a dark or a light one).
void drawShadowedText(QPainter& p, const QRectF& rect, int flags, const QString& text, const QColor& color,
                      const QColor& shadow);

// The arrow's outline in a w × h box: a left arrow from its tip at 0.15 w over two quadratic
// curves to its base at 0.8 w; a right arrow from 0.85 w to 0.2 w.
QPainterPath triangleArrowPath(const QSizeF& size, bool isLeft);
// The arrow with its drop shadow, its gradient (disabled before hovered) and its two outlines.
void paintTriangleArrow(QPainter& p, const QSizeF& size, bool isLeft, bool hovered, bool disabled);

// The hovered tile's four corner brackets, open at the corners, over their blurred gold glow.
void paintCornerBorder(QPainter& p, const QRect& rect);

// The fine grain of the selected tab and the save button, the same picture on every paint
// (seed 42). drawTabNoise paints it; paintTabNoise through the pixmap cache.
void drawTabNoise(QPainter& p, const QSizeF& size);
void paintTabNoise(QPainter& p, const QRect& rect);

// The board's rings, rays and specks around (25 %, 75 %), the same picture on every paint (seed
// 42). drawWoodGrain paints it; paintWoodGrain through the pixmap cache.
void drawWoodGrain(QPainter& p, const QSizeF& size);
void paintWoodGrain(QPainter& p, const QRect& rect);

} // namespace orvo::dst
