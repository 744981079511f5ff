#include "widgets/user/account_icons.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cmath>

// The icons live in orvo_app's resources; a static library needs them registered by hand.
static void registerAccountIconResources() {
    Q_INIT_RESOURCE(account_icons);
}
static void initAccountIconResources() {
    static const bool registered = (registerAccountIconResources(), true);
    Q_UNUSED(registered);
}

namespace orvo {

namespace {

const char* fileName(AccountIcon icon) {
    switch (icon) {
    case AccountIcon::Person:
        return "person";
    case AccountIcon::Group:
        return "group";
    case AccountIcon::PersonOff:
        return "person_off";
    case AccountIcon::Lock:
        return "lock";
    case AccountIcon::Eye:
        return "eye";
    case AccountIcon::EyeOff:
        return "eye_off";
    case AccountIcon::GiftCard:
        return "gift_card";
    case AccountIcon::Close:
        return "close";
    case AccountIcon::Chat:
        return "chat";
    case AccountIcon::Block:
        return "block";
    case AccountIcon::Error:
        return "error";
    case AccountIcon::GamePad:
        return "game_pad";
    case AccountIcon::Plus:
        return "plus";
    case AccountIcon::Edit:
        return "edit";
    case AccountIcon::Image:
        return "image";
    case AccountIcon::BrokenImage:
        return "broken_image";
    case AccountIcon::Check:
        return "check";
    case AccountIcon::NotificationsOff:
        return "notifications_off";
    case AccountIcon::ArrowRight:
        return "arrow_right";
    case AccountIcon::Refresh:
        return "refresh";
    case AccountIcon::Shield:
        return "shield";
    case AccountIcon::Headset:
        return "headset";
    case AccountIcon::PersonAdd:
        return "person_add";
    case AccountIcon::PersonRemove:
        return "person_remove";
    case AccountIcon::AddCircle:
        return "add_circle";
    case AccountIcon::Message:
        return "message";
    case AccountIcon::Mail:
        return "mail";
    case AccountIcon::ErrorOutline:
        return "error_outline";
    case AccountIcon::Search:
        return "search";
    case AccountIcon::SearchOff:
        return "search_off";
    case AccountIcon::Delete:
        return "delete";
    case AccountIcon::Call:
        return "call";
    case AccountIcon::Videocam:
        return "videocam";
    case AccountIcon::ScreenShare:
        return "screen_share";
    case AccountIcon::GroupAdd:
        return "group_add";
    case AccountIcon::GroupOutline:
        return "group_outline";
    case AccountIcon::Logout:
        return "logout";
    }
    return "person";
}

// Ink of a rendered source: opaque black is full ink, white (the cut-outs) none.
QImage tinted(const QImage& source, const QColor& color) {
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    const QRgb base = color.rgb();
    const int baseAlpha = color.alpha();
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb px = qUnpremultiply(in[x]);
            const int ink = qAlpha(px) * (255 - qGray(px)) / 255;
            const int a = ink * baseAlpha / 255;
            dst[x] = qPremultiply(qRgba(qRed(base), qGreen(base), qBlue(base), a));
        }
    }
    return out;
}

} // namespace

QString AccountIcons::resourcePath(AccountIcon icon) {
    return QStringLiteral(":/icons/account/%1.svg").arg(QLatin1String(fileName(icon)));
}

QPixmap AccountIcons::pixmap(AccountIcon icon, int size, const QColor& color, qreal dpr) {
    initAccountIconResources();
    const int device = qMax(1, int(std::ceil(size * dpr)));
    const QString key = QStringLiteral("orvo-account-icon:%1:%2:%3")
                            .arg(QLatin1String(fileName(icon)))
                            .arg(device)
                            .arg(color.rgba(), 8, 16, QLatin1Char('0'));
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QImage source(device, device, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::transparent);
    QSvgRenderer renderer(resourcePath(icon));
    {
        QPainter p(&source);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, device, device));
    }
    QPixmap result = QPixmap::fromImage(tinted(source, color));
    result.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, result);
    return result;
}

void AccountIcons::paint(QPainter& painter, const QRectF& rect, AccountIcon icon, const QColor& color) {
    const qreal side = qMin(rect.width(), rect.height());
    if (side <= 0)
        return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap pm = pixmap(icon, qMax(1, qRound(side)), color, dpr);
    const QRectF target(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    painter.drawPixmap(target, pm, QRectF(QPointF(0, 0), QSizeF(pm.size())));
}

} // namespace orvo
