#include "widgets/kit_drawing/spinner.h"

#include "theme/theme_helper.h"

#include <QDateTime>
#include <QPainter>
#include <cmath>

namespace orvo {

namespace {
constexpr int kTurnMs = 1400;
}

Spinner::Spinner(int diameter, qreal stroke, QWidget* parent)
    : QWidget(parent), m_diameter(diameter), m_stroke(stroke) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(diameter, diameter);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(kTurnMs);
    m_animation.setLoopCount(-1);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void Spinner::setColor(std::function<QColor()> color) {
    m_color = std::move(color);
    update();
}

QSize Spinner::sizeHint() const {
    return {m_diameter, m_diameter};
}

void Spinner::paintFrame(QPainter& painter, const QRectF& rect, const QColor& color, qreal stroke,
                         qreal phase) {
    const qreal side = std::min(rect.width(), rect.height()) - stroke;
    if (side <= 0)
        return;
    const QRectF circle(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    // The arc turns once per phase and grows and shrinks between 40° and 280° twice per turn.
    const qreal breathe = 0.5 - 0.5 * std::cos(phase * 4 * M_PI);
    const qreal span = 40 + 240 * breathe;
    const qreal start = -phase * 360 * 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(circle, int(start * 16), int(-span * 16));
    painter.restore();
}

qreal Spinner::sharedPhase() {
    return double(QDateTime::currentMSecsSinceEpoch() % kTurnMs) / kTurnMs;
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor color = m_color ? m_color() : ThemeHelper::primaryColor();
    paintFrame(p, QRectF(rect()), color, m_stroke, m_animation.currentValue().toReal());
}

void Spinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_animation.start();
}

void Spinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_animation.stop();
}

} // namespace orvo
