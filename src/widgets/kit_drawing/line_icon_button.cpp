#include "widgets/kit_drawing/line_icon_button.h"

#include "theme/theme_helper.h"

#include <QPainter>

namespace orvo {

namespace {
constexpr qreal kHoverOpacity = 0.12;
}

LineIconButton::LineIconButton(LineIcon icon, int side, int iconSize, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon), m_iconSize(iconSize) {
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void LineIconButton::setIcon(LineIcon icon) {
    m_icon = icon;
    update();
}

void LineIconButton::setIconPixelSize(int iconSize) {
    m_iconSize = iconSize;
    update();
}

void LineIconButton::setColor(std::function<QColor()> color) {
    m_color = std::move(color);
    update();
}

void LineIconButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = m_color ? m_color() : ThemeHelper::iconColor();
    const QColor color = isEnabled() ? base : ThemeHelper::disabledColor();
    if (m_hoverCircle && isEnabled() && underMouse()) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::withOpacity(base, kHoverOpacity));
        p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
    const QRectF icon((width() - m_iconSize) / 2.0, (height() - m_iconSize) / 2.0, m_iconSize, m_iconSize);
    LineIcons::paint(p, icon, m_icon, color);
}

} // namespace orvo
