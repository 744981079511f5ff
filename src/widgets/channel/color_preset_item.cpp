#include "widgets/channel/color_preset_item.h"

#include "theme/theme_helper.h"
#include "utils/preset_color.h"
#include "widgets/form/theme_watch.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

ColorPresetItem::ColorPresetItem(const QStringList& colors, bool selected, std::function<void()> onTap,
                                 QWidget* parent)
    : QWidget(parent), m_selected(selected), m_onTap(std::move(onTap)) {
    setObjectName(QStringLiteral("ColorPresetItem"));
    for (const QString& text : colors)
        if (const std::optional<QColor> color = readPresetColor(text))
            m_colors.append(*color);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    followTheme(this);
}

void ColorPresetItem::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

QBrush ColorPresetItem::faceBrush(const QList<QColor>& colors, const QRectF& box) {
    if (colors.isEmpty())
        return QBrush();
    if (colors.size() == 1)
        return QBrush(colors.first());
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    for (qsizetype i = 0; i < colors.size(); ++i)
        gradient.setColorAt(qreal(i) / qreal(colors.size() - 1), colors[i]);
    return QBrush(gradient);
}

void ColorPresetItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    qreal border = 0.5;
    QColor borderColor = ThemeHelper::dividerColor();
    if (m_selected) {
        border = 1.5;
        borderColor = ThemeHelper::primaryColor();
    } else if (m_hovered) {
        border = 1;
        borderColor = ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.5);
    }
    const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    const QBrush face = faceBrush(m_colors, box);
    p.setBrush(face.style() == Qt::NoBrush ? QBrush(ThemeHelper::cardColor()) : face);
    p.setPen(QPen(borderColor, border));
    p.drawRoundedRect(box, 2, 2);
}

void ColorPresetItem::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void ColorPresetItem::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}

void ColorPresetItem::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
}

} // namespace orvo
