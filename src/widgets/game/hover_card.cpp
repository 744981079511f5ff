#include "widgets/game/hover_card.h"

#include "widgets/motion_curves.h"

#include <QMouseEvent>

namespace orvo {

namespace {

constexpr int kHoverMs = 150;

} // namespace

HoverCard::HoverCard(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    m_hover.setDuration(kHoverMs);
    m_hover.setEasingCurve(easeInOutCurve());
    m_hover.setStartValue(0.0);
    m_hover.setEndValue(1.0);
    connect(&m_hover, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

qreal HoverCard::hoverProgress() const {
    return m_hovered || m_hover.state() == QAbstractAnimation::Running ? m_hover.currentValue().toReal()
                                                                       : 0.0;
}

void HoverCard::setHovered(bool hovered) {
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    hovered ? setCursor(Qt::PointingHandCursor) : unsetCursor();
    m_hover.stop();
    m_hover.setDirection(hovered ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    m_hover.start();
}

void HoverCard::mouseMoveEvent(QMouseEvent* event) {
    setHovered(activeRect().contains(event->position()));
}

void HoverCard::leaveEvent(QEvent*) {
    m_pressed = false;
    setHovered(false);
}

void HoverCard::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton && activeRect().contains(event->position());
    event->setAccepted(m_pressed);
}

void HoverCard::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked =
        m_pressed && event->button() == Qt::LeftButton && activeRect().contains(event->position());
    m_pressed = false;
    if (clicked)
        activate();
}

} // namespace orvo
