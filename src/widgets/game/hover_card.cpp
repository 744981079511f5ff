#include "widgets/game/hover_card.h"

#include "widgets/motion_curves.h"
#include "widgets/popup/soft_shadow.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kHoverMs = 150;
constexpr int kRestBlur = 4;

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

QPainterPath HoverCard::paintGrowingCard(QPainter& p, const QRectF& card, qreal radius, qreal growth,
                                         int hoveredBlur, const QColor& fill) const {
    const qreal t = hoverProgress();
    const qreal scale = 1.0 + growth * t;
    p.translate(card.center());
    p.scale(scale, scale);
    p.translate(-card.center());
    paintSoftShadow(p, card, radius,
                    SoftShadow{QColor(0, 0, 0, qRound(255 * (0.10 + 0.10 * t))),
                               qRound(kRestBlur + (hoveredBlur - kRestBlur) * t), QPointF(0, 2)});
    QPainterPath shape;
    shape.addRoundedRect(card, radius, radius);
    p.fillPath(shape, fill);
    return shape;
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
