#include "widgets/badge/badge_hover_widget.h"

#include <QEnterEvent>
#include <QMouseEvent>

namespace orvo {

BadgeHoverWidget::BadgeHoverWidget(std::chrono::milliseconds duration, QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    m_animation.setDuration(int(duration.count()));
    m_animation.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_progress = v.toReal();
        update();
    });
}

void BadgeHoverWidget::setHovered(bool hovered) {
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_animation.stop();
    m_animation.setStartValue(m_progress);
    m_animation.setEndValue(hovered ? 1.0 : 0.0);
    m_animation.start();
    update();
    emit hoveredChanged(hovered);
}

void BadgeHoverWidget::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QWidget::enterEvent(event);
}

void BadgeHoverWidget::leaveEvent(QEvent* event) {
    setHovered(false);
    m_pressed = false;
    QWidget::leaveEvent(event);
}

void BadgeHoverWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void BadgeHoverWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace orvo
