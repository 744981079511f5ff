#include "widgets/cloud_server/dst/dst_arrow_button.h"

#include "widgets/cloud_server/dst/dst_painters.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

DSTArrowButton::DSTArrowButton(bool isLeft, std::function<void()> onTap, bool disabled, QWidget* parent)
    : QWidget(parent), m_isLeft(isLeft), m_onTap(std::move(onTap)), m_disabled(disabled) {
    setFixedSize(kSize);
    setCursor(disabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void DSTArrowButton::setDisabled(bool disabled) {
    if (disabled == m_disabled)
        return;
    m_disabled = disabled;
    setCursor(disabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void DSTArrowButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    dst::paintTriangleArrow(p, QSizeF(size()), m_isLeft, m_hovered, m_disabled);
}

void DSTArrowButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (m_disabled)
        return;
    m_hovered = true;
    update();
}

void DSTArrowButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (m_disabled)
        return;
    m_hovered = false;
    update();
}

void DSTArrowButton::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (m_disabled || event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (m_onTap)
        m_onTap();
}

} // namespace orvo
