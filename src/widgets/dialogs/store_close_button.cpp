#include "widgets/dialogs/store_close_button.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/menu/shell_icons.h"

#include <QPainter>

namespace orvo {

StoreCloseButton::StoreCloseButton(std::function<void()> onTap, QWidget* parent)
    : QAbstractButton(parent), m_icon(shellIcon(QStringLiteral("close"))) {
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("close"));
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    followTheme(this);
}

void StoreCloseButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_hovered ? ThemeHelper::textColor() : ThemeHelper::dividerColor(), 1.4));
    p.setBrush(m_hovered ? ThemeHelper::hoverColor() : ThemeHelper::cardColor());
    p.drawEllipse(QRectF(rect()).adjusted(0.7, 0.7, -0.7, -0.7));
    const qreal o = (kSide - 24) / 2.0;
    // White on the dark theme; the text colour keeps it visible on the light theme's card too.
    m_icon.paint(p, QRectF(o, o, 24, 24), ThemeHelper::textColor());
}

void StoreCloseButton::enterEvent(QEnterEvent*) {
    m_hovered = true;
    update();
}

void StoreCloseButton::leaveEvent(QEvent*) {
    m_hovered = false;
    update();
}

} // namespace orvo
