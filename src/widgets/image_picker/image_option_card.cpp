#include "widgets/image_picker/image_option_card.h"

#include "theme/theme_helper.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kIconSize = 44;
constexpr int kSmallIcon = 14;
constexpr int kTitlePixelSize = 15;
constexpr int kSubtitlePixelSize = 12;
constexpr int kHoverMs = 200;

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

} // namespace

ImageOptionCard::ImageOptionCard(LineIcon icon, const QString& title, const QString& subtitle,
                                 bool highlighted, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_icon(icon), m_title(title), m_subtitle(subtitle), m_highlighted(highlighted),
      m_onTap(std::move(onTap)) {
    setFixedSize(170, 140);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    m_hover.setDuration(kHoverMs);
    m_hover.setStartValue(0.0);
    m_hover.setEndValue(1.0);
    m_hover.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_hover, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void ImageOptionCard::tap() {
    if (m_onTap)
        m_onTap();
}

void ImageOptionCard::setHovered(bool hovered) {
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_hover.stop();
    const double now = m_hover.currentValue().isValid() ? m_hover.currentValue().toDouble() : 0.0;
    m_hover.setStartValue(now);
    m_hover.setEndValue(hovered ? 1.0 : 0.0);
    m_hover.start();
}

void ImageOptionCard::enterEvent(QEnterEvent*) {
    setHovered(true);
}

void ImageOptionCard::leaveEvent(QEvent*) {
    setHovered(false);
}

void ImageOptionCard::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

void ImageOptionCard::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        tap();
}

void ImageOptionCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = m_hover.currentValue().isValid() ? m_hover.currentValue().toDouble() : 0.0;
    const QColor primary = ThemeHelper::primaryColor();
    const QColor border = mix(ThemeHelper::dividerColor(), primary, t);
    const QColor accent = mix(ThemeHelper::textColor(), primary, t);

    p.setPen(QPen(border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

    QFont titleFont = font();
    titleFont.setPixelSize(kTitlePixelSize);
    titleFont.setBold(true);
    QFont subFont = font();
    subFont.setPixelSize(kSubtitlePixelSize);
    subFont.setBold(m_highlighted);
    const QFontMetrics tm(titleFont), sm(subFont);
    const int gap = 8;
    const int blockH = kIconSize + gap + tm.height() + 4 + sm.height();
    int y = (height() - blockH) / 2;
    LineIcons::paint(p, QRectF((width() - kIconSize) / 2.0, y, kIconSize, kIconSize), m_icon, accent);
    y += kIconSize + gap;

    const int titleW = tm.horizontalAdvance(m_title) + (m_highlighted ? kSmallIcon + 4 : 0);
    int x = (width() - titleW) / 2;
    if (m_highlighted) {
        LineIcons::paint(p, QRectF(x, y + (tm.height() - kSmallIcon) / 2.0, kSmallIcon, kSmallIcon),
                         LineIcon::Refresh, accent);
        x += kSmallIcon + 4;
    }
    p.setFont(titleFont);
    p.setPen(accent);
    p.drawText(QRect(x, y, width() - x, tm.height()), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    y += tm.height() + 4;

    p.setFont(subFont);
    p.setPen(m_highlighted ? primary : ThemeHelper::secondaryTextColor());
    p.drawText(QRect(0, y, width(), sm.height()), Qt::AlignCenter, m_subtitle);
}

} // namespace orvo
