// The backend's one generator of demo pictures, and its route.
#include "demo_media.h"

#include "dev_backend.h"
#include "dev_routes.h"

#include <QBuffer>
#include <QCache>
#include <QCryptographicHash>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QUrl>
#include <QtEndian>
#include <cmath>
#include <memory>

namespace orvo::dev {

namespace {

enum class Format { Png, Jpeg, Svg, Broken };

// A resolution of their own, so pictures do not depend on the screens of the process.
constexpr int kDpi = 96;
constexpr int kDotsPerMeter = 3780;

using Draw = void (*)(QPainter&, const QSizeF&, const QString& seed);

struct Row {
    DemoMediaKind kind;
    Format format;
    Draw draw;
};

// ---- drawing helpers ------------------------------------------------------------------------

// The same for the same seed in every run (qHash is seeded afresh in each process).
uint hashOf(const QString& seed, uint salt) {
    const QByteArray digest =
        QCryptographicHash::hash(seed.toUtf8() + '/' + QByteArray::number(salt), QCryptographicHash::Md5);
    return qFromLittleEndian<quint32>(digest.constData());
}

QColor hashedColor(const QString& seed, uint salt, int value = 200) {
    const uint h = hashOf(seed, salt);
    return QColor::fromHsv(static_cast<int>(h % 360), 120 + static_cast<int>(h / 360 % 100), value);
}

// A number in [0, 1) from the seed.
qreal fraction(const QString& seed, uint salt) {
    return (hashOf(seed, salt) % 10007) / 10007.0;
}

// Rolling hills across the lower part of `size`, darker in front.
void hills(QPainter& p, const QSizeF& size, const QString& seed, int layers, qreal from, QColor tint) {
    p.setPen(Qt::NoPen);
    const qreal w = size.width(), h = size.height();
    for (int layer = 0; layer < layers; ++layer) {
        QPainterPath path;
        path.moveTo(0, h);
        const qreal base = h * (from + layer * (1 - from) / (layers + 1));
        const qreal phase = fraction(seed, 40 + layer) * 2 * M_PI;
        const qreal wave = h * 0.08;
        for (int i = 0; i <= 48; ++i) {
            const qreal x = w * i / 48.0;
            path.lineTo(x, base + wave * std::sin(phase + i / 48.0 * 2 * M_PI * (1.5 + layer * 0.7)));
        }
        path.lineTo(w, h);
        path.closeSubpath();
        QColor c = tint.darker(110 + layer * 35);
        c.setAlpha(200 + layer * 15);
        p.setBrush(c);
        p.drawPath(path);
    }
}

// ---- the kinds ------------------------------------------------------------------------------

// A gradient square with a light head and shoulders.
void avatar(QPainter& p, const QSizeF& size, const QString& seed) {
    const qreal s = size.width();
    QLinearGradient g(0, 0, s, s);
    g.setColorAt(0, hashedColor(seed, 1));
    g.setColorAt(1, hashedColor(seed, 2));
    p.fillRect(QRectF(QPointF(0, 0), size), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(s / 2, s * 0.39), s * 0.19, s * 0.19);
    p.drawEllipse(QPointF(s / 2, s), s * 0.36, s * 0.31);
}

// A wide evening sky over three rows of hills: profile banners.
void banner(QPainter& p, const QSizeF& size, const QString& seed) {
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, hashedColor(seed, 3).darker(140));
    sky.setColorAt(1, hashedColor(seed, 4));
    p.fillRect(QRectF(QPointF(0, 0), size), sky);
    hills(p, size, seed, 3, 0.6, QColor(40, 40, 60));
}

// A star with five to eight points on a transparent ground: badges and payment logos.
void badge(QPainter& p, const QSizeF& size, const QString& seed) {
    const qreal s = size.width(), c = s / 2;
    const int corners = 5 + static_cast<int>(hashOf(seed, 0) % 4);
    QPainterPath star;
    for (int i = 0; i < corners * 2; ++i) {
        const qreal r = i % 2 ? s * 0.23 : s * 0.46, a = M_PI * i / corners - M_PI / 2;
        const QPointF pt(c + r * std::cos(a), c + r * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    QRadialGradient g(QPointF(c * 0.83, c * 0.75), s * 0.58);
    g.setColorAt(0, hashedColor(seed, 5).lighter(150));
    g.setColorAt(1, hashedColor(seed, 6));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255, 230), s / 32));
    p.drawPath(star);
}

// A gradient square with two or three soft rings around a dot: server icons.
void serverIcon(QPainter& p, const QSizeF& size, const QString& seed) {
    const qreal s = size.width(), c = s / 2;
    QLinearGradient field(0, 0, s, s);
    field.setColorAt(0, hashedColor(seed, 7, 235));
    field.setColorAt(1, hashedColor(seed, 8, 200));
    p.fillRect(QRectF(QPointF(0, 0), size), field);
    p.setBrush(Qt::NoBrush);
    const int rings = 2 + static_cast<int>(hashOf(seed, 9) % 2);
    for (int i = 0; i < rings; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 200 - i * 50), s / 16));
        const qreal r = s * (0.14 + i * 0.125);
        p.drawEllipse(QPointF(c, c), r, r);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(QPointF(c, c), s / 16, s / 16);
}

// Diagonal bands of colour with glowing circles: server banners.
void serverBanner(QPainter& p, const QSizeF& size, const QString& seed) {
    const qreal w = size.width(), h = size.height();
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, hashedColor(seed, 10, 120));
    g.setColorAt(1, hashedColor(seed, 11, 210));
    p.fillRect(QRectF(QPointF(0, 0), size), g);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        QPainterPath band;
        const qreal x = w * (i / 5.0 + fraction(seed, 12 + i) * 0.1);
        band.addPolygon(QPolygonF(
            {QPointF(x, h), QPointF(x + w * 0.08, h), QPointF(x + w * 0.3, 0), QPointF(x + w * 0.22, 0)}));
        p.setBrush(QColor(255, 255, 255, 18 + i * 6));
        p.drawPath(band);
    }
    for (int i = 0; i < 4; ++i) {
        const QPointF centre(w * fraction(seed, 20 + i), h * fraction(seed, 30 + i));
        QRadialGradient glow(centre, h * 0.45);
        glow.setColorAt(0, QColor(255, 255, 255, 70));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(glow);
        p.drawEllipse(centre, h * 0.45, h * 0.45);
    }
}

// A portrait poster: a dark gradient, a large bright disc and shards in front: game covers.
void cover(QPainter& p, const QSizeF& size, const QString& seed) {
    const qreal w = size.width(), h = size.height();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, hashedColor(seed, 13, 90));
    g.setColorAt(1, hashedColor(seed, 14, 40));
    p.fillRect(QRectF(QPointF(0, 0), size), g);
    p.setPen(Qt::NoPen);
    const QPointF centre(w * (0.3 + 0.4 * fraction(seed, 15)), h * 0.35);
    QRadialGradient disc(centre, w * 0.35);
    disc.setColorAt(0, hashedColor(seed, 16, 255).lighter(130));
    disc.setColorAt(1, hashedColor(seed, 16, 230));
    p.setBrush(disc);
    p.drawEllipse(centre, w * 0.3, w * 0.3);
    for (int i = 0; i < 6; ++i) {
        const qreal x = w * fraction(seed, 50 + i), y = h * (0.55 + 0.4 * fraction(seed, 60 + i));
        const qreal r = w * (0.08 + 0.12 * fraction(seed, 70 + i));
        p.setBrush(hashedColor(seed, 80 + i, 160));
        p.drawPolygon(
            QPolygonF({QPointF(x, y - r), QPointF(x + r * 0.7, y + r), QPointF(x - r * 0.8, y + r * 0.6)}));
    }
    hills(p, size, seed, 2, 0.8, QColor(20, 20, 30));
}

// A landscape photograph: sky, sun, hills and their reflection in a lake: chat photos.
void photo(QPainter& p, const QSizeF& size, const QString& seed) {
    const qreal w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h * 0.65);
    sky.setColorAt(0, hashedColor(seed, 17, 150));
    sky.setColorAt(1, hashedColor(seed, 18, 250).lighter(120));
    p.fillRect(QRectF(0, 0, w, h), sky);
    p.setPen(Qt::NoPen);
    const QPointF sun(w * (0.2 + 0.6 * fraction(seed, 19)), h * 0.3);
    const qreal r = qMin(w, h) * 0.09;
    QRadialGradient glow(sun, r * 3);
    glow.setColorAt(0, QColor(255, 250, 220, 230));
    glow.setColorAt(0.33, QColor(255, 240, 200, 160));
    glow.setColorAt(1, QColor(255, 240, 200, 0));
    p.setBrush(glow);
    p.drawEllipse(sun, r * 3, r * 3);
    QSizeF land(w, h * 0.72);
    hills(p, land, seed, 3, 0.55, hashedColor(seed, 21, 120));
    QLinearGradient lake(0, h * 0.72, 0, h);
    lake.setColorAt(0, hashedColor(seed, 18, 200));
    lake.setColorAt(1, hashedColor(seed, 17, 90));
    p.setBrush(lake);
    p.drawRect(QRectF(0, h * 0.72, w, h * 0.28));
    p.setBrush(QColor(255, 255, 255, 40));
    for (int i = 0; i < 6; ++i)
        p.drawRect(
            QRectF(sun.x() - r * (1.5 - i * 0.2), h * (0.75 + i * 0.04), r * (3 - i * 0.4), h * 0.006));
}

// A flat illustration of clouds over mountains, with outlines: the SVG drawing.
void drawing(QPainter& p, const QSizeF& size, const QString& seed) {
    const qreal w = size.width(), h = size.height();
    p.fillRect(QRectF(0, 0, w, h), hashedColor(seed, 22, 240).lighter(140));
    p.setPen(QPen(QColor(40, 40, 60), w / 200));
    p.setBrush(QColor(255, 214, 102));
    p.drawEllipse(QPointF(w * 0.78, h * 0.24), w * 0.08, w * 0.08);
    for (int i = 0; i < 3; ++i) {
        const qreal x = w * (0.1 + 0.3 * i), top = h * (0.25 + 0.2 * fraction(seed, 23 + i));
        p.setBrush(hashedColor(seed, 26 + i, 170));
        p.drawPolygon(
            QPolygonF({QPointF(x - w * 0.2, h), QPointF(x + w * 0.1, top), QPointF(x + w * 0.4, h)}));
    }
    p.setBrush(Qt::white);
    for (int i = 0; i < 2; ++i) {
        const QPointF c(w * (0.25 + 0.35 * i), h * (0.18 + 0.1 * i));
        QPainterPath cloud;
        cloud.setFillRule(Qt::WindingFill);
        cloud.addEllipse(c, w * 0.07, h * 0.06);
        cloud.addEllipse(c + QPointF(w * 0.06, h * 0.02), w * 0.06, h * 0.05);
        cloud.addEllipse(c - QPointF(w * 0.06, -h * 0.02), w * 0.05, h * 0.04);
        p.drawPath(cloud.simplified());
    }
}

// Key art of a game: a dusk sky with a glow, hills, drifting sparks and a bright emblem (a
// hexagon, a diamond or a ring) that sits to the right on wide pictures, leaving room for text.
void gameArt(QPainter& p, const QSizeF& size, const QString& seed) {
    const qreal w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, w, h);
    sky.setColorAt(0, hashedColor(seed, 90, 90));
    sky.setColorAt(1, hashedColor(seed, 91, 210));
    p.fillRect(QRectF(0, 0, w, h), sky);
    p.setPen(Qt::NoPen);
    const bool wide = w > 2 * h;
    const QPointF centre(wide ? w * (0.62 + 0.2 * fraction(seed, 92)) : w / 2, h * 0.42);
    const qreal r = qMin(w, h) * 0.26;
    QRadialGradient glow(centre, r * 2.6);
    glow.setColorAt(0, QColor(255, 240, 210, 170));
    glow.setColorAt(1, QColor(255, 240, 210, 0));
    p.setBrush(glow);
    p.drawEllipse(centre, r * 2.6, r * 2.6);
    for (int i = 0; i < 24; ++i) {
        p.setBrush(QColor(255, 255, 255, 40 + static_cast<int>(hashOf(seed, 93 + i) % 90)));
        const qreal dot = qMin(w, h) * (0.004 + 0.008 * fraction(seed, 130 + i));
        p.drawEllipse(QPointF(w * fraction(seed, 160 + i), h * 0.7 * fraction(seed, 190 + i)), dot, dot);
    }
    hills(p, size, seed, 3, 0.62, hashedColor(seed, 94, 110));
    QPainterPath emblem;
    const int shape = static_cast<int>(hashOf(seed, 95) % 3);
    if (shape == 2) {
        emblem.addEllipse(centre, r, r);
        emblem.addEllipse(centre, r * 0.62, r * 0.62);
    } else {
        const int corners = shape == 0 ? 6 : 4;
        QPolygonF outline;
        for (int i = 0; i < corners; ++i) {
            const qreal a = 2 * M_PI * i / corners - M_PI / 2;
            outline << centre + QPointF(r * std::cos(a), r * std::sin(a));
        }
        emblem.addPolygon(outline);
        emblem.closeSubpath();
    }
    QLinearGradient fill(centre - QPointF(r, r), centre + QPointF(r, r));
    fill.setColorAt(0, QColor(255, 255, 255, 235));
    fill.setColorAt(1, hashedColor(seed, 96, 255).lighter(140));
    p.setBrush(fill);
    p.setPen(QPen(QColor(255, 255, 255, 200), qMin(w, h) / 90));
    p.drawPath(emblem);
    p.setPen(Qt::NoPen);
    p.setBrush(hashedColor(seed, 97, 120));
    p.drawEllipse(centre, r * 0.28, r * 0.28);
}

// A small medallion on a dark ground with a leaf in a colour drawn from the name: the icons of
// the DoNotStarveTogether world settings.
void dstIcon(QPainter& p, const QSizeF& size, const QString& seed) {
    const qreal s = size.width(), c = s / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(43, 31, 21));
    p.drawEllipse(QPointF(c, c), s * 0.47, s * 0.47);
    QPainterPath leaf;
    leaf.moveTo(c, s * 0.16);
    leaf.quadTo(s * 0.86, s * 0.4, c, s * 0.84);
    leaf.quadTo(s * 0.14, s * 0.4, c, s * 0.16);
    p.setBrush(hashedColor(seed, 31).lighter(130));
    p.setPen(QPen(QColor(212, 165, 116), s / 24));
    p.drawPath(leaf);
    p.drawLine(QPointF(c, s * 0.24), QPointF(c, s * 0.78));
}

const Row kRows[] = {
    {{"avatar", "png", QSize(128, 128), "user avatars"}, Format::Png, &avatar},
    {{"avatar", "svg", QSize(128, 128), "user avatars as SVG"}, Format::Svg, &avatar},
    {{"banner", "png", QSize(960, 540), "profile banners"}, Format::Png, &banner},
    {{"badge", "png", QSize(96, 96), "badges and activity icons"}, Format::Png, &badge},
    {{"pay", "png", QSize(96, 96), "payment method logos"}, Format::Png, &badge},
    {{"server-icon", "png", QSize(128, 128), "server icons"}, Format::Png, &serverIcon},
    {{"server-banner", "png", QSize(960, 320), "server banners"}, Format::Png, &serverBanner},
    {{"cover", "jpg", QSize(480, 640), "game covers"}, Format::Jpeg, &cover},
    {{"game-icon", "jpg", QSize(480, 360), "game card pictures"}, Format::Jpeg, &gameArt},
    {{"game-wide", "jpg", QSize(1280, 500), "wide game pictures of the carousel"}, Format::Jpeg, &gameArt},
    {{"photo-small", "jpg", QSize(320, 240), "chat photos"}, Format::Jpeg, &photo},
    {{"photo-wide", "jpg", QSize(1280, 720), "chat photos"}, Format::Jpeg, &photo},
    {{"photo-tall", "jpg", QSize(720, 1280), "chat photos"}, Format::Jpeg, &photo},
    {{"photo-large", "jpg", QSize(4000, 3000), "chat photos"}, Format::Jpeg, &photo},
    {{"drawing", "svg", QSize(400, 300), "an SVG illustration"}, Format::Svg, &drawing},
    {{"broken", "png", QSize(), "bytes that are no picture"}, Format::Broken, nullptr},
    {{"dst-icon", "png", QSize(48, 48), "DoNotStarveTogether setting icons"}, Format::Png, &dstIcon},
    {{"egg-card", "jpg", QSize(320, 480), "official package card backgrounds"}, Format::Jpeg, &gameArt},
    {{"package-wide", "jpg", QSize(1200, 332), "the reinstall page's package banner"},
     Format::Jpeg,
     &gameArt},
};

QByteArray raster(const Row& row, const QString& seed) {
    const bool png = row.format == Format::Png;
    QImage image(row.kind.size, png ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        row.draw(p, QSizeF(row.kind.size), seed);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, png ? "PNG" : "JPG", png ? -1 : 88);
    return bytes;
}

QByteArray svg(const Row& row, const QString& seed) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(row.kind.size);
    generator.setResolution(kDpi);
    generator.setViewBox(QRect(QPoint(0, 0), row.kind.size));
    generator.setTitle(QStringLiteral("%1 %2").arg(QLatin1String(row.kind.kind), seed));
    {
        QPainter p(&generator);
        p.setRenderHint(QPainter::Antialiasing);
        // The generator writes the painter font's point size into every group; a font sized in
        // pixels has none (-1) and comes out as font-size="-1.33333", which every reader of the
        // picture warns about.
        QFont font = p.font();
        font.setPointSize(12);
        p.setFont(font);
        row.draw(p, QSizeF(row.kind.size), seed);
    }
    // The generator gives the size in millimetres; readers differ on how many pixels that is.
    QString text = QString::fromUtf8(bytes);
    text.replace(QRegularExpression(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\"")),
                 QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                     .arg(row.kind.size.width())
                     .arg(row.kind.size.height()));
    return text.toUtf8();
}

// A PNG signature followed by bytes of no picture at all.
QByteArray broken(const QString& seed) {
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(hashOf(seed, 100 + i) & 0xff));
    return bytes;
}

// Pictures drawn so far, by address; the large photos make a bound worth having.
constexpr qsizetype kCacheBytes = 64 * 1024 * 1024;

} // namespace

QList<DemoMediaKind> demoMediaKinds() {
    QList<DemoMediaKind> kinds;
    for (const Row& row : kRows)
        kinds.append(row.kind);
    return kinds;
}

std::optional<DemoPicture> drawDemoMedia(const QString& kind, const QString& name) {
    for (const Row& row : kRows) {
        const QString suffix = QLatin1Char('.') + QLatin1String(row.kind.extension);
        if (kind != QLatin1String(row.kind.kind) || !name.endsWith(suffix) || name.size() <= suffix.size())
            continue;
        const QString seed = name.chopped(suffix.size());
        switch (row.format) {
        case Format::Png:
            return DemoPicture{raster(row, seed), "image/png"};
        case Format::Jpeg:
            return DemoPicture{raster(row, seed), "image/jpeg"};
        case Format::Svg:
            return DemoPicture{svg(row, seed), "image/svg+xml"};
        case Format::Broken:
            return DemoPicture{broken(seed), "image/png"};
        }
    }
    return std::nullopt;
}

QString demoMediaUrl(const DevBackend& backend, const QString& kind, const QString& name) {
    return QStringLiteral("http://127.0.0.1:%1/dev/media/%2/%3")
        .arg(backend.httpPort())
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(kind)),
             QString::fromLatin1(QUrl::toPercentEncoding(name)));
}

QString demoMediaHelp() {
    QStringList lines;
    for (const Row& row : kRows) {
        const QString size =
            row.kind.size.isEmpty()
                ? QString()
                : QStringLiteral(" %1x%2").arg(row.kind.size.width()).arg(row.kind.size.height());
        lines << QStringLiteral("    %1/<name>.%2%3: %4")
                     .arg(QLatin1String(row.kind.kind), QLatin1String(row.kind.extension), size,
                          QLatin1String(row.kind.use));
    }
    return lines.join(QLatin1Char('\n'));
}

void registerMediaRoutes(DevBackend& backend) {
    auto cache = std::make_shared<QCache<QString, DemoPicture>>(kCacheBytes);
    backend.control("GET", "/dev/media/:kind/:name", [cache](const DevRequest& r) {
        const QString kind = r.params.value(QStringLiteral("kind"));
        const QString name = r.params.value(QStringLiteral("name"));
        const QString key = kind + QLatin1Char('/') + name;
        if (const DemoPicture* kept = cache->object(key))
            return raw(200, kept->contentType, kept->bytes);
        std::optional<DemoPicture> picture = drawDemoMedia(kind, name);
        if (!picture)
            return raw(404, "text/plain", "no such picture");
        const DevReply reply = raw(200, picture->contentType, picture->bytes);
        const qsizetype cost = picture->bytes.size();
        cache->insert(key, new DemoPicture(std::move(*picture)), cost);
        return reply;
    });
}

} // namespace orvo::dev
