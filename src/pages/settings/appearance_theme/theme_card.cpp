#include "pages/settings/appearance_theme/theme_card.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/menu/shell_icons.h"

#include <QPainter>

namespace orvo {

ThemeCard::ThemeCard(QString title, QString description, QColor accent, const QString& icon, QWidget* parent)
    : QAbstractButton(parent), m_title(std::move(title)), m_description(std::move(description)),
      m_accent(accent), m_icon(shellIcon(icon)) {
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(76);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    followTheme(this);
}

void ThemeCard::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void ThemeCard::enterEvent(QEnterEvent*) {
    update();
}

void ThemeCard::leaveEvent(QEvent*) {
    update();
}

void ThemeCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(m_selected ? QPen(ThemeHelper::primaryColor(), 2) : QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(underMouse() && !m_selected ? ThemeHelper::hoverColor() : ThemeHelper::cardColor());
    p.drawRoundedRect(box, 10, 10);

    const QRectF circle(16, (height() - 44) / 2.0, 44, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(m_accent);
    p.drawEllipse(circle);
    m_icon.paint(p, circle.adjusted(11, 11, -11, -11), Qt::white);

    QFont f = font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(ThemeHelper::textColor());
    const qreal textLeft = circle.right() + 16;
    p.drawText(QRectF(textLeft, height() / 2.0 - 24, width() - textLeft - 60, 24),
               Qt::AlignLeft | Qt::AlignBottom, m_title);
    f.setPixelSize(13);
    f.setBold(false);
    p.setFont(f);
    p.setPen(ThemeHelper::secondaryTextColor());
    p.drawText(QRectF(textLeft, height() / 2.0 + 2, width() - textLeft - 60, 22),
               Qt::AlignLeft | Qt::AlignTop, m_description);

    const QRectF mark(width() - 40, (height() - 22) / 2.0, 22, 22);
    if (m_selected) {
        p.setBrush(ThemeHelper::primaryColor());
        p.drawEllipse(mark);
        p.setBrush(Qt::white);
        p.drawEllipse(mark.adjusted(7, 7, -7, -7));
    } else {
        p.setPen(QPen(ThemeHelper::dividerColor(), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(mark.adjusted(1, 1, -1, -1));
    }
}

} // namespace orvo
