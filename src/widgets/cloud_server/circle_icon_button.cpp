#include "widgets/cloud_server/circle_icon_button.h"

#include "widgets/popup/custom_tooltip.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kIconSize = 20;
constexpr int kSpinnerSize = 20;
constexpr int kSpinStepMs = 16;

} // namespace

CircleIconButton::CircleIconButton(const QIcon& icon, QColor color, std::function<void()> action,
                                   QWidget* parent)
    : QWidget(parent), m_icon(icon), m_color(color), m_disc(color), m_action(std::move(action)) {
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
}

void CircleIconButton::setDiscColor(const QColor& color) {
    m_disc = color;
    update();
}

void CircleIconButton::setIcon(const QIcon& icon) {
    m_icon.setIcon(icon);
    update();
}

void CircleIconButton::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        m_spinTimer = startTimer(kSpinStepMs);
    else if (m_spinTimer) {
        killTimer(m_spinTimer);
        m_spinTimer = 0;
    }
    setCursor(busy ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void CircleIconButton::click() {
    if (!m_busy && m_action) {
        const std::function<void()> action = m_action;
        action();
    }
}

CustomTooltip* CircleIconButton::withTooltip(const QString& message) {
    return new CustomTooltip(this, message, {}, parentWidget());
}

void CircleIconButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_busy) {
        const QRectF box((kSize - kSpinnerSize) / 2.0, (kSize - kSpinnerSize) / 2.0, kSpinnerSize,
                         kSpinnerSize);
        p.setPen(QPen(m_color, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(box, -m_angle * 16, 270 * 16);
        return;
    }
    QColor disc = m_disc;
    disc.setAlphaF(0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(4, 4, kSize - 8, kSize - 8));
    m_icon.paint(p, QRectF((kSize - kIconSize) / 2.0, (kSize - kIconSize) / 2.0, kIconSize, kIconSize),
                 m_color);
}

void CircleIconButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

void CircleIconButton::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_spinTimer)
        return QWidget::timerEvent(event);
    m_angle = (m_angle + 8) % 360;
    update();
}

} // namespace orvo
