#include "widgets/channel/channel_text_icon.h"

#include "app/app_context.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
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
    if (AppContext::hasCurrent())
        if (auto* theme = AppContext::current().find<ThemeProvider>())
            connect(theme, &ThemeProvider::changed, this, qOverload<>(&QWidget::update));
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
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(0, 0, m_size, m_size);
    QPainterPath clip;
    clip.addRoundedRect(box, kRadius, kRadius);
    p.save();
    p.setClipPath(clip);
    if (showsPicture()) {
        RemotePicture::paintCover(p, m_picture->image(), box);
    } else {
        p.fillRect(box, ThemeHelper::backgroundColor());
        QFont f = AppTheme::baseFont();
        f.setPixelSize(qMax(1, qRound(m_size / 2)));
        f.setWeight(QFont::Bold);
        p.setFont(f);
        p.setPen(ThemeHelper::textColor());
        p.drawText(box, Qt::AlignCenter, fallbackText(m_name));
    }
    p.restore();

    if (m_muted) {
        const qreal iconSide = kMuteShare * m_size;
        const qreal badge = iconSide + 2 * kMuteInset;
        const QRectF circle(box.right() - badge, box.bottom() - badge, badge, badge);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::backgroundColor());
        p.drawEllipse(circle);
        AccountIcons::paint(p, circle.adjusted(kMuteInset, kMuteInset, -kMuteInset, -kMuteInset),
                            AccountIcon::NotificationsOff, ThemeHelper::secondaryTextColor());
    }
}

} // namespace orvo
