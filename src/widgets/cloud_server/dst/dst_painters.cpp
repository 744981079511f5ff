#include "widgets/cloud_server/dst/dst_painters.h"

#include "theme/app_theme.h"
#include "utils/box_blur.h"
#include "widgets/cloud_server/dst/dst_palette.h"
#include "widgets/kit_drawing/cached_paint.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRandomGenerator>
#include <cmath>

namespace orvo::dst {

namespace {

constexpr quint32 kSeed = 42;
constexpr int kGlowMargin = 12; // room for the corner glow's blur beyond the tile

qreal random01(QRandomGenerator& random) {
    return random.generateDouble();
}

QColor withAlpha(const QColor& color, int alpha) {
    QColor c = color;
    c.setAlpha(alpha);
    return c;
}

// Blurred at the image's own pixel ratio.
QImage blurred(const QImage& image, qreal sigma) {
    QImage out = boxBlurred(image, sigma);
    out.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}

void drawCorners(QPainter& p, const QRectF& r, const QPen& pen) {
    p.setPen(pen);
    const qreal l = r.left(), t = r.top(), w = r.width(), h = r.height();
    const QLineF lines[] = {
        {l + 6, t, l + 20, t},
        {l, t + 6, l, t + 20},
        {l + w - 20, t, l + w - 6, t},
        {l + w, t + 6, l + w, t + 20},
        {l, t + h - 20, l, t + h - 6},
        {l + 6, t + h, l + 20, t + h},
        {l + w, t + h - 20, l + w, t + h - 6},
        {l + w - 6, t + h, l + w - 20, t + h},
    };
    p.drawLines(lines, 8);
}

} // namespace

QFont dstFont(int pixels, QFont::Weight weight, qreal spacing) {
    QFont font = AppTheme::baseFont();
    font.setPixelSize(pixels);
    font.setWeight(weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

void drawShadowedText(QPainter& p, const QRectF& rect, int flags, const QString& text, const QColor& color,
                      const QColor& shadow) {
    p.setPen(shadow);
    p.drawText(rect.translated(0, 1), flags, text);
    p.setPen(color);
    p.drawText(rect, flags, text);
}

QPainterPath triangleArrowPath(const QSizeF& size, bool isLeft) {
    const qreal w = size.width(), h = size.height();
    const qreal tip = isLeft ? 0.15 * w : 0.85 * w;
    const qreal base = isLeft ? 0.8 * w : 0.2 * w;
    QPainterPath path;
    path.moveTo(tip, 0.5 * h);
    path.quadTo(0.5 * w, 0.25 * h, base, 0.15 * h);
    path.lineTo(base, 0.85 * h);
    path.quadTo(0.5 * w, 0.75 * h, tip, 0.5 * h);
    path.closeSubpath();
    return path;
}

void paintTriangleArrow(QPainter& p, const QSizeF& size, bool isLeft, bool hovered, bool disabled) {
    const QRect rect(QPoint(0, 0), size.toSize());
    const QString key = QStringLiteral("dst-arrow-%1%2%3").arg(isLeft).arg(hovered).arg(disabled);
    paintCached(p, rect, key, [&](QPainter& q, const QRect& r) {
        q.setRenderHint(QPainter::Antialiasing);
        const QPainterPath path = triangleArrowPath(r.size(), isLeft);
        // The shadow: the outline in black, blurred once into the cached picture.
        const qreal ratio = q.device()->devicePixelRatioF();
        QImage shadow(r.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        shadow.setDevicePixelRatio(ratio);
        shadow.fill(Qt::transparent);
        {
            QPainter s(&shadow);
            s.setRenderHint(QPainter::Antialiasing);
            s.translate(0, 1.5);
            s.fillPath(path, QColor(0, 0, 0, 153));
        }
        q.drawImage(QPointF(0, 0), blurred(shadow, 1.5 * ratio));
        QLinearGradient fill(0, 0, 0, r.height());
        const QColor stops[3][3] = {{QColor(0x5A5A5A), QColor(0x4A4A4A), QColor(0x3A3A3A)},
                                    {kHighlightTop, kHighlightMiddle, kHighlightBottom},
                                    {QColor(0xE8C290), QColor(0xD4A76A), QColor(0xC89B68)}};
        const int set = disabled ? 0 : hovered ? 1 : 2;
        fill.setColorAt(0, stops[set][0]);
        fill.setColorAt(0.5, stops[set][1]);
        fill.setColorAt(1, stops[set][2]);
        q.fillPath(path, fill);
        q.strokePath(path, QPen(disabled ? QColor(0x666666) : kBark, 1.5));
        q.strokePath(path, QPen(QColor(0, 0, 0, 77), 1));
    });
}

void paintCornerBorder(QPainter& p, const QRect& rect) {
    const QRect outer = rect.adjusted(-kGlowMargin, -kGlowMargin, kGlowMargin, kGlowMargin);
    paintCached(p, outer, QStringLiteral("dst-corner-border"), [](QPainter& q, const QRect& r) {
        const QRectF tile = QRectF(r).adjusted(kGlowMargin, kGlowMargin, -kGlowMargin, -kGlowMargin);
        const qreal ratio = q.device()->devicePixelRatioF();
        QImage glow(r.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        glow.setDevicePixelRatio(ratio);
        glow.fill(Qt::transparent);
        {
            QPainter g(&glow);
            g.setRenderHint(QPainter::Antialiasing);
            drawCorners(g, tile, QPen(withAlpha(kGold, 102), 6, Qt::SolidLine, Qt::FlatCap));
        }
        q.drawImage(QPointF(0, 0), blurred(glow, 4 * ratio));
        q.setRenderHint(QPainter::Antialiasing);
        drawCorners(q, tile, QPen(kGold, 3, Qt::SolidLine, Qt::FlatCap));
    });
}

void drawTabNoise(QPainter& p, const QSizeF& size) {
    QRandomGenerator random(kSeed);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 150; ++i) {
        const QPointF at(random01(random) * size.width(), random01(random) * size.height());
        const qreal radius = 0.3 + random01(random) * 1.2;
        const bool light = random.bounded(2) == 0;
        const qreal opacity = random01(random) * (light ? 0.06 : 0.12);
        p.setBrush(dstAlpha(light ? QColor(0xFFF8E8) : kWood, opacity));
        p.drawEllipse(at, radius, radius);
    }
    p.setBrush(withAlpha(QColor(0xB89968), 20));
    for (int i = 0; i < 8; ++i) {
        const QPointF at(random01(random) * size.width(), random01(random) * size.height());
        const qreal radius = 1 + random01(random) * 3;
        p.drawEllipse(at, radius, radius);
    }
    p.restore();
}

void paintTabNoise(QPainter& p, const QRect& rect) {
    paintCached(p, rect, QStringLiteral("dst-tab-noise"),
                [](QPainter& q, const QRect& r) { drawTabNoise(q, QSizeF(r.size())); });
}

// A closed line `width` px wide along `points`, as the outline a pen would give it: each corner
// moved half the width out and in along the bisector of its two edges' normals (mitred, the miter
// limited to twice the half width), the two outlines filled even-odd. Filling it costs a fraction
// of stroking a wide pen along the same points.
QPainterPath bandAlong(const QPolygonF& points, qreal width) {
    const qsizetype n = points.size();
    const auto normal = [](const QPointF& d) {
        const qreal length = std::hypot(d.x(), d.y());
        return length > 0 ? QPointF(d.y() / length, -d.x() / length) : QPointF();
    };
    QPolygonF outer, inner;
    for (qsizetype k = 0; k < n; ++k) {
        const QPointF& at = points[k];
        const QPointF n1 = normal(at - points[(k + n - 1) % n]), n2 = normal(points[(k + 1) % n] - at);
        QPointF miter = n1 + n2;
        const qreal cosine = QPointF::dotProduct(miter, n1);
        miter = cosine > 0.5 ? miter / cosine : n1;
        outer << at + miter * (width / 2);
        inner << at - miter * (width / 2);
    }
    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    band.addPolygon(outer);
    band.closeSubpath();
    band.addPolygon(inner);
    band.closeSubpath();
    return band;
}

void drawWoodGrain(QPainter& p, const QSizeF& size) {
    QRandomGenerator random(kSeed);
    const qreal w = size.width(), h = size.height();
    const QPointF centre(0.25 * w, 0.75 * h);
    p.save();
    // The rings are wide, faint bands: drawn without antialiasing their edges look the same and
    // the board's first paint takes a third of the time.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (int i = 15; i >= 1; --i) {
        const qreal rx = i / 15.0 * 0.8 * w, ry = i / 15.0 * 0.8 * h;
        QPolygonF ring;
        for (int degree = 0; degree < 360; degree += 5) {
            const qreal a = qDegreesToRadians(qreal(degree));
            const qreal scale = 1 + (random01(random) - 0.5) * 0.05;
            ring << centre + QPointF(std::cos(a) * rx * scale, std::sin(a) * ry * scale);
        }
        const bool dark = i % 3 == 0;
        p.setBrush(dark ? withAlpha(QColor(0x6B5A47), 102) : withAlpha(kWood, 51));
        p.drawPath(bandAlong(ring, dark ? 15 : 10));
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kWood, 38), 0.8));
    for (int ray = 0; ray < 8; ++ray) {
        const qreal a = qDegreesToRadians(45.0 * ray);
        const QPointF along(std::cos(a), std::sin(a)), across(-along.y(), along.x());
        QPainterPath wave;
        bool first = true;
        for (qreal d = 0.1 * w; d <= 0.8 * w; d += 10) {
            const QPointF pt = centre + along * d + across * (20 * std::sin(0.05 * d));
            first ? wave.moveTo(pt) : wave.lineTo(pt);
            first = false;
        }
        p.drawPath(wave);
    }
    // Specks of 0.6 px radius cover about one pixel each: points, not antialiased circles.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 400; ++i) {
        const QPointF at(random01(random) * w, random01(random) * h);
        const bool dark = random.bounded(2) == 0;
        p.setPen(QPen(dstAlpha(dark ? QColor(0x6B5A47) : QColor(0x9B8567), random01(random) * 0.15), 1.2));
        p.drawPoint(at);
    }
    p.restore();
}

void paintWoodGrain(QPainter& p, const QRect& rect) {
    paintCached(p, rect, QStringLiteral("dst-wood-grain"),
                [](QPainter& q, const QRect& r) { drawWoodGrain(q, QSizeF(r.size())); });
}

} // namespace orvo::dst
