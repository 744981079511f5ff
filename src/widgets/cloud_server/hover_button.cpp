#include "widgets/cloud_server/hover_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kPadX = 12;
constexpr int kPadY = 4;
constexpr int kIconSize = 14;
constexpr int kGap = 4;
constexpr qreal kRadius = 4;

} // namespace

HoverButton::HoverButton(QString label, QColor color, QIcon icon, std::function<void()> action,
                         QWidget* parent)
    : QWidget(parent), m_label(std::move(label)), m_color(std::move(color)), m_icon(std::move(icon)) {
    setAction(std::move(action));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void HoverButton::setLabel(const QString& label) {
    if (label == m_label)
        return;
    m_label = label;
    updateGeometry();
    update();
}

void HoverButton::setColor(const QColor& color) {
    m_color = color;
    update();
}

void HoverButton::setIcon(const QIcon& icon) {
    m_icon.setIcon(icon);
    update();
}

void HoverButton::setAction(std::function<void()> action) {
    m_action = std::move(action);
    setCursor(m_action ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!m_action)
        setHovered(false);
    else if (underMouse())
        setHovered(true);
    update();
}

void HoverButton::click() {
    if (m_action) {
        const std::function<void()> action = m_action; // the action may replace this button's action
        action();
    }
}

QFont HoverButton::labelFont() const {
    QFont f = font();
    f.setPixelSize(12);
    return f;
}

QSize HoverButton::sizeHint() const {
    const QFontMetrics fm(labelFont());
    const int content = kIconSize + kGap + fm.horizontalAdvance(m_label);
    return QSize(content + 2 * kPadX, std::max(kIconSize, fm.height()) + 2 * kPadY);
}

void HoverButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(m_color, 1));
    p.setBrush(m_hovered ? QBrush(m_color) : Qt::NoBrush);
    p.drawRoundedRect(box, kRadius, kRadius);
    const QColor ink = m_hovered ? QColor(Qt::white) : m_color;
    const QFont f = labelFont();
    const QFontMetrics fm(f);
    const int content = kIconSize + kGap + fm.horizontalAdvance(m_label);
    const qreal left = (width() - content) / 2.0;
    m_icon.paint(p, QRectF(left, (height() - kIconSize) / 2.0, kIconSize, kIconSize), ink);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(left + kIconSize + kGap, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
               m_label);
}

void HoverButton::enterEvent(QEnterEvent*) {
    setHovered(hasAction());
}

void HoverButton::leaveEvent(QEvent*) {
    setHovered(false);
}

void HoverButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

void HoverButton::setHovered(bool hovered) {
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    update();
}

} // namespace orvo
