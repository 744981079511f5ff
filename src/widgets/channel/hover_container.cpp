#include "widgets/channel/hover_container.h"

#include "utils/box_blur.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace orvo {

HoverContainer::HoverContainer(QWidget* content, QWidget* parent) : QWidget(parent), m_content(content) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    QEasingCurve easeInOut(QEasingCurve::BezierSpline);
    easeInOut.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    m_animation.setEasingCurve(easeInOut);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_progress = v.toReal();
        update();
    });
}

void HoverContainer::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    captureBackdrop();
    animateTo(1.0);
}

void HoverContainer::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    animateTo(0.0);
}

void HoverContainer::animateTo(qreal target) {
    m_animation.stop();
    const qreal distance = std::abs(target - m_progress);
    if (distance <= 0)
        return;
    m_animation.setStartValue(m_progress);
    m_animation.setEndValue(target);
    m_animation.setDuration(std::max(1, int(std::lround(kDurationMs * distance))));
    m_animation.start();
}

void HoverContainer::captureBackdrop() {
    QWidget* root = window();
    if (!root || size().isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    QImage shot(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    shot.setDevicePixelRatio(ratio);
    shot.fill(Qt::transparent);
    // Everything behind this frame, without the frame itself: it is drawn fully transparent for
    // the moment of the capture.
    auto* hidden = new QGraphicsOpacityEffect(this);
    hidden->setOpacity(0);
    setGraphicsEffect(hidden);
    const QRect area(mapTo(root, QPoint(0, 0)), size());
    root->render(&shot, QPoint(), QRegion(area), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    setGraphicsEffect(nullptr);
    m_backdrop = shot;
    m_blurredSigma = -1;
}

void HoverContainer::paintEvent(QPaintEvent*) {
    if (m_progress <= 0 || m_backdrop.isNull())
        return;
    QPainter p(this);
    const qreal sigma = blur() * m_backdrop.devicePixelRatio();
    if (!qFuzzyCompare(sigma + 1, m_blurredSigma + 1)) {
        m_blurred = boxBlurred(m_backdrop, sigma);
        m_blurredSigma = sigma;
    }
    p.drawImage(QPointF(0, 0), m_blurred);
    QColor white(Qt::white);
    white.setAlphaF(float(lightness()));
    p.fillRect(rect(), white);
}

} // namespace orvo
