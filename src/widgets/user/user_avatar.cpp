#include "widgets/user/user_avatar.h"

#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "widgets/form/theme_watch.h"
#include "widgets/user/account_icons.h"
#include "widgets/user/remote_picture.h"
#include "widgets/user/user_colors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace orvo {

namespace {

constexpr qreal kIconShare = 0.6;
constexpr qreal kDotShare = 0.25;
constexpr qreal kDotBorderShare = 0.05;

// SVG pictures are fitted into the square, raster pictures fill it.
Qt::AspectRatioMode pictureMode(const QString& imageUrl) {
    return UserAvatar::isSvgAddress(imageUrl) ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
}

// The avatar in `circle`: `picture` when there is one, else the default picture; and the dot.
void drawAvatar(QPainter& p, const QRectF& circle, const QImage& picture, bool svg,
                std::optional<bool> online, bool group) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal size = circle.width();
    if (!picture.isNull() && !svg) {
        // The picture as the circle's texture: much cheaper than a clip path on every row or card
        // of a painted view, and the same pixels.
        const QSizeF source = picture.deviceIndependentSize(); // the brush honours the picture's ratio
        const QSizeF cover = source.scaled(circle.size(), Qt::KeepAspectRatioByExpanding);
        QTransform place;
        place.translate(circle.center().x() - cover.width() / 2, circle.center().y() - cover.height() / 2);
        place.scale(cover.width() / source.width(), cover.height() / source.height());
        QBrush texture(picture);
        texture.setTransform(place);
        p.setPen(Qt::NoPen);
        p.setBrush(texture);
        p.drawEllipse(circle);
    } else if (!picture.isNull()) {
        QPainterPath clip;
        clip.addEllipse(circle);
        p.save();
        p.setClipPath(clip, Qt::IntersectClip);
        RemotePicture::paintContain(p, picture, circle);
        p.restore();
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::cardColor());
        p.drawEllipse(circle);
        const qreal icon = size * kIconShare;
        AccountIcons::paint(
            p, QRectF(circle.center().x() - icon / 2, circle.center().y() - icon / 2, icon, icon),
            group ? AccountIcon::Group : AccountIcon::Person, ThemeHelper::iconColor());
    }
    if (online) {
        const QRectF dot = UserAvatar::onlineDotRect(size).translated(circle.topLeft());
        const qreal border = UserAvatar::onlineDotBorder(size);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::cardColor());
        p.drawEllipse(dot);
        p.setBrush(UserAvatar::onlineDotColor(*online));
        p.drawEllipse(dot.adjusted(border, border, -border, -border));
    }
    p.restore();
}

} // namespace

UserAvatar::UserAvatar(QString imageUrl, qreal size, std::optional<bool> online, std::function<void()> onTap,
                       QString kind, QWidget* parent)
    : QWidget(parent), m_url(std::move(imageUrl)), m_size(size), m_online(online), m_onTap(std::move(onTap)),
      m_kind(std::move(kind)), m_picture(new RemotePicture(this)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(m_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    connect(m_picture, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
    followTheme(this);
    loadPicture();
}

UserAvatar::~UserAvatar() = default;

void UserAvatar::setImageUrl(QString imageUrl) {
    if (imageUrl == m_url)
        return;
    m_url = std::move(imageUrl);
    loadPicture();
    update();
}

void UserAvatar::setOnline(std::optional<bool> online) {
    m_online = online;
    update();
}

void UserAvatar::setAvatarSize(qreal size) {
    m_size = size;
    updateGeometry();
    loadPicture();
    update();
}

void UserAvatar::setOnTap(std::function<void()> onTap) {
    m_onTap = std::move(onTap);
    setCursor(m_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void UserAvatar::setKind(QString kind) {
    m_kind = std::move(kind);
    update();
}

bool UserAvatar::isSvgAddress(const QString& imageUrl) {
    return imageUrl.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

QRectF UserAvatar::onlineDotRect(qreal size) {
    const qreal d = size * kDotShare;
    return {size - d, size - d, d, d};
}

qreal UserAvatar::onlineDotBorder(qreal size) {
    return size * kDotBorderShare;
}

QColor UserAvatar::onlineDotColor(bool online) {
    return QColor::fromRgba(online ? user_colors::kOnline : user_colors::kOffline);
}

bool UserAvatar::showsPicture() const {
    return m_picture->isReady();
}

bool UserAvatar::isLoadingPicture() const {
    return m_picture->state() == RemotePicture::State::Loading;
}

QSize UserAvatar::sizeHint() const {
    const int side = int(std::ceil(m_size));
    return {side, side};
}

void UserAvatar::loadPicture() {
    if (m_url.isEmpty()) {
        m_picture->clear();
        return;
    }
    const int side = qMax(1, int(std::ceil(m_size * devicePixelRatioF())));
    m_picture->load(m_url, QSize(side, side), pictureMode(m_url));
}

void UserAvatar::paint(QPainter& painter, const QRectF& rect, const QString& imageUrl,
                       std::optional<bool> online, bool group) {
    QImage picture;
    if (!imageUrl.isEmpty()) {
        const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const int side = qMax(1, int(std::ceil(rect.width() * dpr)));
        picture = ImageLoader::instance().cachedOrLoad(ImageSource::web(imageUrl), QSize(side, side),
                                                       pictureMode(imageUrl));
    }
    drawAvatar(painter, rect, picture, isSvgAddress(imageUrl), online, group);
}

void UserAvatar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawAvatar(p, QRectF(0, 0, m_size, m_size), showsPicture() ? m_picture->image() : QImage(),
               isSvgAddress(m_url), m_online, isGroup());
}

void UserAvatar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) {
        const auto tap = m_onTap; // the action may rebuild or delete this avatar
        tap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace orvo
