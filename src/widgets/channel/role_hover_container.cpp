#include "widgets/channel/role_hover_container.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr qreal kRadius = 4;
constexpr qreal kTintOpacity = 0.5;

} // namespace

RoleHoverContainer::RoleHoverContainer(QWidget* content, std::function<void()> onTap, int horizontalInset,
                                       int height, QWidget* parent)
    : QWidget(parent), m_content(content), m_onTap(std::move(onTap)) {
    setFixedHeight(height);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalInset, 0, horizontalInset, 0);
    row->setSpacing(0);
    row->addWidget(content);
    m_animation.setDuration(kDurationMs);
    m_animation.setEasingCurve(QEasingCurve::InOutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_tint = value.toReal();
        update();
    });
    setCursor(Qt::PointingHandCursor);
    followTheme(this);
}

void RoleHoverContainer::setDisabled(bool disabled) {
    m_disabled = disabled;
    setCursor(disabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
    animate();
}

void RoleHoverContainer::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    animate();
    QWidget::enterEvent(event);
}

void RoleHoverContainer::leaveEvent(QEvent* event) {
    m_hovered = false;
    animate();
    QWidget::leaveEvent(event);
}

void RoleHoverContainer::animate() {
    const qreal target = m_hovered && !m_disabled ? 1 : 0;
    m_animation.stop();
    if (m_tint == target)
        return;
    m_animation.setStartValue(m_tint);
    m_animation.setEndValue(target);
    m_animation.start();
}

void RoleHoverContainer::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !m_disabled && rect().contains(event->position().toPoint()) &&
        m_onTap)
        m_onTap();
    QWidget::mouseReleaseEvent(event);
}

void RoleHoverContainer::paintEvent(QPaintEvent*) {
    if (m_tint <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::withOpacity(ThemeHelper::dividerColor(), kTintOpacity * m_tint));
    p.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

} // namespace orvo
