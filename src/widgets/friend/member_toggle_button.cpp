#include "widgets/friend/member_toggle_button.h"

#include "theme/theme_helper.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

MemberToggleButton::MemberToggleButton(bool shown, std::function<void()> onTap,
                                       std::optional<AccountIcon> icon, int iconSize, QWidget* parent)
    : QWidget(parent), m_shown(shown), m_onTap(std::move(onTap)), m_icon(icon), m_iconSize(iconSize) {
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void MemberToggleButton::setShown(bool shown) {
    if (shown == m_shown)
        return;
    m_shown = shown;
    update();
}

AccountIcon MemberToggleButton::shownIcon() const {
    if (m_icon)
        return *m_icon;
    return m_shown ? AccountIcon::Group : AccountIcon::GroupOutline;
}

void MemberToggleButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (underMouse()) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::hoverColor());
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    const qreal side = qMin(m_iconSize, kSize);
    const QRectF box((kSize - side) / 2.0, (kSize - side) / 2.0, side, side);
    AccountIcons::paint(p, box, shownIcon(), ThemeHelper::iconColor());
}

void MemberToggleButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
    QWidget::mouseReleaseEvent(event);
}

bool MemberToggleButton::event(QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    return QWidget::event(event);
}

} // namespace orvo
