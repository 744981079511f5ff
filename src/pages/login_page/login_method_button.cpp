#include "pages/login_page/login_method_button.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/user/remote_picture.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace orvo {

namespace {

constexpr int kIcon = 24;

QFont labelFont() {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(12);
    return f;
}

// The picture in one colour, its shape from the picture's alpha.
QImage tint(const QImage& image, const QColor& color) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), color);
    return out;
}

} // namespace

LoginMethodButton::LoginMethodButton(QString picture, QString label, bool tinted,
                                     std::function<void()> action, QWidget* parent)
    : QWidget(parent), m_label(std::move(label)), m_tinted(tinted), m_action(std::move(action)),
      m_picture(new RemotePicture(this)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    followTheme(this);
    connect(m_picture, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
    setContent(std::move(picture), m_label);
}

void LoginMethodButton::setContent(QString picture, QString label) {
    m_label = std::move(label);
    const int side = int(std::ceil(kIcon * devicePixelRatioF()));
    m_picture->load(ImageSource::asset(picture), QSize(side, side), Qt::KeepAspectRatio);
    updateGeometry();
    update();
}

void LoginMethodButton::click() {
    if (m_action) {
        const auto action = m_action;
        action();
    }
}

QSize LoginMethodButton::sizeHint() const {
    const QFontMetricsF fm(labelFont());
    const int w = qMax(88, int(std::ceil(fm.horizontalAdvance(m_label))) + 24);
    return {w, 12 + kIcon + 6 + int(std::ceil(fm.height())) + 10};
}

void LoginMethodButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor text = ThemeHelper::textColor();
    p.setPen(QPen(ThemeHelper::withOpacity(text, 0.2), 1));
    p.setBrush(m_hovered ? ThemeHelper::hoverColor() : QColor(Qt::transparent));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    const QRectF icon((width() - kIcon) / 2.0, 12, kIcon, kIcon);
    if (m_picture->isReady()) {
        const QImage image = m_tinted ? tint(m_picture->image(), text) : m_picture->image();
        RemotePicture::paintContain(p, image, icon);
    }
    p.setFont(labelFont());
    p.setPen(ThemeHelper::withOpacity(text, 0.7));
    p.drawText(QRectF(0, icon.bottom() + 6, width(), height() - icon.bottom() - 6 - 8),
               Qt::AlignHCenter | Qt::AlignTop, m_label);
}

void LoginMethodButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void LoginMethodButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    m_pressed = false;
    update();
    QWidget::leaveEvent(event);
}

void LoginMethodButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void LoginMethodButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (clicked)
        click();
}

} // namespace orvo
