#include "pages/settings/personal_settings/banner_picture.h"

#include "pages/settings/personal_settings/texts.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/user/account_icons.h"
#include "widgets/user/remote_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace orvo {

namespace {

constexpr qreal kRadius = 8;
constexpr int kIconSize = 32;

} // namespace

BannerPicture::BannerPicture(QWidget* parent) : QWidget(parent), m_picture(new RemotePicture(this)) {
    setFixedSize(kWidth, kHeight);
    connect(m_picture, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
    followTheme(this);
}

void BannerPicture::setSource(const QString& source) {
    if (source == m_source && m_picture->state() != RemotePicture::State::None)
        return;
    m_source = source;
    const qreal dpr = devicePixelRatioF();
    // An empty source fails at once and shows the failed look.
    const ImageSource picture =
        source == personal_texts::kBannerPlaceholder ? ImageSource::asset(source) : ImageSource::web(source);
    m_picture->load(picture, QSize(int(std::ceil(kWidth * dpr)), int(std::ceil(kHeight * dpr))));
    update();
}

bool BannerPicture::showsPicture() const {
    return m_picture->isReady();
}

bool BannerPicture::hasFailed() const {
    return m_picture->hasFailed();
}

void BannerPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(rect());
    QPainterPath clip;
    clip.addRoundedRect(box, kRadius, kRadius);
    p.setClipPath(clip);
    if (m_picture->isReady()) {
        RemotePicture::paintCover(p, m_picture->image(), box);
        return;
    }
    if (!m_picture->hasFailed()) {
        p.fillRect(box, ThemeHelper::cardColor()); // still on its way
        return;
    }
    p.fillRect(box, ThemeHelper::disabledColor());
    const QRectF icon(box.center().x() - kIconSize / 2.0, box.center().y() - kIconSize / 2.0, kIconSize,
                      kIconSize);
    AccountIcons::paint(p, icon, AccountIcon::Image, ThemeHelper::iconColor());
}

} // namespace orvo
