#include "pages/cloud_server/game_settings/toggle_chip.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kPaddingX = 12;
constexpr int kHeight = 32;
constexpr int kCheckWidth = 18; // the check mark and its gap, only while selected
constexpr int kFontPx = 13;
constexpr int kMaxLabelWidth = 320;

QFont chipFont(const QWidget* widget) {
    QFont font = widget->font();
    font.setPixelSize(kFontPx);
    return font;
}

} // namespace

ToggleChip::ToggleChip(QString label, QWidget* parent) : QWidget(parent), m_label(std::move(label)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(m_label);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    followTheme(this);
}

void ToggleChip::setSelected(bool selected) {
    if (m_selected == selected)
        return;
    m_selected = selected;
    updateGeometry();
    update();
}

QSize ToggleChip::sizeHint() const {
    const int text = std::min(QFontMetrics(chipFont(this)).horizontalAdvance(m_label), kMaxLabelWidth);
    return {kPaddingX * 2 + text + (m_selected ? kCheckWidth : 0), kHeight};
}

void ToggleChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = ThemeHelper::primaryColor();
    const qreal border = m_selected ? 1.5 : 1.0;
    const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    p.setPen(QPen(m_selected ? primary : ThemeHelper::dividerColor(), border));
    p.setBrush(m_selected ? ThemeHelper::withOpacity(primary, 0.15) : ThemeHelper::cardColor());
    p.drawRoundedRect(box, 6, 6);

    int x = kPaddingX;
    if (m_selected) {
        QPainterPath check;
        const qreal cy = height() / 2.0;
        check.moveTo(x, cy);
        check.lineTo(x + 4, cy + 4);
        check.lineTo(x + 11, cy - 4);
        p.setPen(QPen(primary, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(check);
        x += kCheckWidth;
    }
    const QFont font = chipFont(this);
    p.setFont(font);
    p.setPen(m_selected ? primary : ThemeHelper::textColor());
    const QRect textRect(x, 0, width() - x - kPaddingX, height());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(font).elidedText(m_label, Qt::ElideRight, textRect.width()));
}

void ToggleChip::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit toggled();
}

void ToggleChip::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit toggled();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace orvo
