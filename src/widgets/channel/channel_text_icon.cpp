#include "widgets/channel/channel_text_icon.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "utils/image_source.h"
#include "widgets/form/theme_watch.h"
#include "widgets/user/account_icons.h"
#include "widgets/user/remote_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <cmath>

namespace orvo {

namespace {

constexpr qreal kRadius = 12;
constexpr qreal kMuteShare = 0.35;
constexpr qreal kMuteInset = 2;

} // namespace

ChannelTextIcon::ChannelTextIcon(QString channelName, qreal size, std::optional<QString> channelIcon,
                                 bool isMuted, QWidget* parent)
    : QWidget(parent), m_name(std::move(channelName)), m_size(size), m_icon(std::move(channelIcon)),
      m_muted(isMuted), m_picture(new RemotePicture(this)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_picture, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
    followTheme(this);
    loadPicture();
}

ChannelTextIcon::~ChannelTextIcon() = default;

void ChannelTextIcon::setChannel(QString channelName, std::optional<QString> channelIcon) {
    m_name = std::move(channelName);
    m_icon = std::move(channelIcon);
    loadPicture();
    update();
}

void ChannelTextIcon::setMuted(bool muted) {
    m_muted = muted;
    update();
}

void ChannelTextIcon::setIconSize(qreal size) {
    m_size = size;
    updateGeometry();
    loadPicture();
    update();
}

QString ChannelTextIcon::fallbackText(const QString& channelName) {
    if (channelName.isEmpty())
        return QStringLiteral("#");
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, channelName);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? channelName.left(end) : channelName.left(1);
}

bool ChannelTextIcon::showsPicture() const {
    return m_icon && !m_icon->isEmpty() && m_picture->isReady();
}

QSize ChannelTextIcon::sizeHint() const {
    const int side = int(std::ceil(m_size));
    return {side, side};
}

void ChannelTextIcon::loadPicture() {
    if (!m_icon || m_icon->isEmpty()) {
        m_picture->clear();
        return;
    }
    const int side = qMax(1, int(std::ceil(m_size * devicePixelRatioF())));
    m_picture->load(*m_icon, QSize(side, side));
}

void ChannelTextIcon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawIcon(p, QRectF(0, 0, m_size, m_size), m_name, showsPicture() ? m_picture->image() : QImage(),
             m_muted);
}

void ChannelTextIcon::paint(QPainter& painter, const QRectF& rect, const QString& channelName,
                            const QString& channelIcon) {
    QImage picture;
    if (!channelIcon.isEmpty()) {
        const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const int side = qMax(1, int(std::ceil(rect.width() * dpr)));
        picture = ImageLoader::instance().cachedOrLoad(ImageSource::web(channelIcon), QSize(side, side),
                                                       Qt::KeepAspectRatioByExpanding);
    }
    drawIcon(painter, rect, channelName, picture, false);
}

void ChannelTextIcon::drawIcon(QPainter& p, const QRectF& box, const QString& name, const QImage& picture,
                               bool muted) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal size = box.width();
    QPainterPath clip;
    clip.addRoundedRect(box, kRadius, kRadius);
    p.save();
    p.setClipPath(clip);
    if (!picture.isNull()) {
        RemotePicture::paintCover(p, picture, box);
    } else {
        p.fillRect(box, ThemeHelper::backgroundColor());
        QFont f = AppTheme::baseFont();
        f.setPixelSize(qMax(1, qRound(size / 2)));
        f.setWeight(QFont::Bold);
        p.setFont(f);
        p.setPen(ThemeHelper::textColor());
        p.drawText(box, Qt::AlignCenter, fallbackText(name));
    }
    p.restore();

    if (muted) {
        const qreal iconSide = kMuteShare * size;
        const qreal badge = iconSide + 2 * kMuteInset;
        const QRectF circle(box.right() - badge, box.bottom() - badge, badge, badge);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::backgroundColor());
        p.drawEllipse(circle);
        AccountIcons::paint(p, circle.adjusted(kMuteInset, kMuteInset, -kMuteInset, -kMuteInset),
                            AccountIcon::NotificationsOff, ThemeHelper::secondaryTextColor());
    }
    p.restore();
}

} // namespace orvo
