#include "widgets/settings/settings_parts.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"

#include <QPainter>

namespace orvo {

QLabel* settingsText(const QString& text, int pixelSize, bool secondary, QWidget* parent, bool bold) {
    auto* label =
        new ThemedLabel(text, secondary ? &ThemeHelper::secondaryTextColor : &ThemeHelper::textColor,
                        pixelSize, parent, bold ? QFont::Bold : QFont::Normal);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* settingsTitle(const QString& text, QWidget* parent) {
    return settingsText(text, 24, false, parent, true);
}

void fillFromTheme(QWidget* widget, QColor (*color)()) {
    widget->setAutoFillBackground(true);
    auto paint = [widget, color] {
        QPalette pal = widget->palette();
        pal.setColor(QPalette::Window, color());
        widget->setPalette(pal);
    };
    paint();
    followTheme(widget, paint);
}

QWidget* settingsDivider(QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    fillFromTheme(line, &ThemeHelper::dividerColor);
    return line;
}

RoundedSurface::RoundedSurface(qreal radius, QColor (*color)(), QWidget* parent)
    : QWidget(parent), m_radius(radius), m_color(color) {
    followTheme(this);
}

void RoundedSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color());
    p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

} // namespace orvo
