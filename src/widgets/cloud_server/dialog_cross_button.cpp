#include "widgets/cloud_server/dialog_cross_button.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/integration_dialog_texts.h"
#include "widgets/form/theme_watch.h"
#include "widgets/user/account_icons.h"

#include <QPainter>

namespace orvo {

DialogCrossButton::DialogCrossButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    setAccessibleName(integration_dialog_texts::kClose);
    followTheme(this);
}

void DialogCrossButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_hovered) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::hoverColor());
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    const QColor glyph = m_hovered ? ThemeHelper::textColor() : ThemeHelper::secondaryTextColor();
    AccountIcons::paint(p, QRectF(6, 6, 20, 20), AccountIcon::Close, glyph);
}

void DialogCrossButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void DialogCrossButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace orvo
