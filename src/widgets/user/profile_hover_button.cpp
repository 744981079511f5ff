#include "widgets/user/profile_hover_button.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

QColor mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

} // namespace

ProfileHoverButton::ProfileHoverButton(AccountIcon icon, std::function<void()> action, QWidget* parent)
    : QWidget(parent), m_icon(icon), m_action(std::move(action)) {
    setFixedSize(32, 32);
    setCursor(Qt::PointingHandCursor);
    followTheme(this);
    m_animation.setDuration(120);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_progress = v.toReal();
        update();
    });
}

void ProfileHoverButton::animateTo(qreal value) {
    m_animation.stop();
    m_animation.setStartValue(m_progress);
    m_animation.setEndValue(value);
    m_animation.start();
}

void ProfileHoverButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor rest = ThemeHelper::withOpacity(ThemeHelper::cardColor(), 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(mix(rest, ThemeHelper::hoverColor(), m_progress));
    p.drawRoundedRect(QRectF(rect()), 4, 4);
    // The text colour rather than plain white, so the icon stays visible on a light card.
    AccountIcons::paint(p, QRectF(8, 8, 16, 16), m_icon, ThemeHelper::textColor());
}

void ProfileHoverButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    animateTo(1.0);
    QWidget::enterEvent(event);
}

void ProfileHoverButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    m_pressed = false;
    animateTo(0.0);
    QWidget::leaveEvent(event);
}

void ProfileHoverButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void ProfileHoverButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click && m_action) {
        const auto action = m_action; // the action may delete this button
        action();
    }
}

} // namespace orvo
