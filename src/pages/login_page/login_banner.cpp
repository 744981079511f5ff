#include "pages/login_page/login_banner.h"

#include "pages/login_page/texts.h"
#include "theme/app_theme.h"
#include "widgets/user/remote_picture.h"

#include <QPainter>
#include <cmath>

namespace orvo {

namespace {

constexpr QRgb kGround = 0xFF0A0E1A;
constexpr const char* kBackground = "assets/images/login/login_bg.jpg";
constexpr const char* kLogo = "assets/images/app/app_logo.png";
constexpr int kLogoSize = 32;
constexpr int kInset = 32;

QFont bannerFont(int pixelSize, bool bold) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

} // namespace

LoginBanner::LoginBanner(QWidget* parent)
    : QWidget(parent), m_background(new RemotePicture(this)), m_logo(new RemotePicture(this)) {
    connect(m_background, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
    connect(m_logo, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
    const int logo = int(std::ceil(kLogoSize * devicePixelRatioF()));
    m_logo->load(ImageSource::asset(QString::fromUtf8(kLogo)), QSize(logo, logo), Qt::KeepAspectRatio);
}

void LoginBanner::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The picture at its natural size; painting crops it to cover the panel.
    m_background->load(ImageSource::asset(QString::fromUtf8(kBackground)), QSize(), Qt::KeepAspectRatio);
}

void LoginBanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), QColor::fromRgba(kGround));
    if (m_background->isReady()) {
        p.setOpacity(0.5);
        RemotePicture::paintCover(p, m_background->image(), QRectF(rect()));
        p.setOpacity(1.0);
    }

    const QRectF logo(kInset, kInset, kLogoSize, kLogoSize);
    if (m_logo->isReady())
        RemotePicture::paintContain(p, m_logo->image(), logo);
    p.setPen(Qt::white);
    p.setFont(bannerFont(24, true));
    p.drawText(QRectF(logo.right() + 12, logo.top() - 8, width(), kLogoSize + 16),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(login_texts::kProductName));

    const QFont big = bannerFont(32, true);
    const QFont small = bannerFont(16, false);
    const qreal bigHeight = QFontMetricsF(big).height();
    const qreal smallHeight = QFontMetricsF(small).height();
    const qreal top = (height() - bigHeight - 16 - smallHeight) / 2;
    p.setFont(big);
    p.drawText(QRectF(0, top, width(), bigHeight), Qt::AlignHCenter | Qt::AlignVCenter,
               QString::fromUtf8(login_texts::kSlogan));
    QColor faded(Qt::white);
    faded.setAlphaF(0.7);
    p.setPen(faded);
    p.setFont(small);
    p.drawText(QRectF(0, top + bigHeight + 16, width(), smallHeight), Qt::AlignHCenter | Qt::AlignVCenter,
               QString::fromUtf8(login_texts::kSubSlogan));
}

} // namespace orvo
