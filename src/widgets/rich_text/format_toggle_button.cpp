#include "widgets/rich_text/format_toggle_button.h"

#include "theme/theme_helper.h"

#include <QPainter>

namespace orvo {

namespace {

// The icon of a toggle that is on, drawn on the primary colour.
const QColor kActiveIconColor = Qt::white;

} // namespace

FormatToggleButton::FormatToggleButton(LineIcon icon, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon) {
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSide, kSide);
    setAttribute(Qt::WA_Hover);
}

void FormatToggleButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (isChecked() || underMouse()) {
        p.setPen(Qt::NoPen);
        p.setBrush(isChecked() ? ThemeHelper::primaryColor() : ThemeHelper::hoverColor());
        p.drawRoundedRect(box, 4, 4);
    }
    const QColor color = isChecked() ? kActiveIconColor : ThemeHelper::iconColor();
    const QRectF icon(box.center().x() - kIconSize / 2.0, box.center().y() - kIconSize / 2.0, kIconSize,
                      kIconSize);
    LineIcons::paint(p, icon, m_icon, color);
}

} // namespace orvo
