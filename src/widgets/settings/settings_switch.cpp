#include "widgets/settings/settings_switch.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QPainter>

namespace orvo {

SettingsSwitch::SettingsSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    followTheme(this);
}

void SettingsSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? ThemeHelper::primaryColor() : ThemeHelper::dividerColor());
    p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    const qreal d = height() - 6;
    const qreal x = isChecked() ? width() - 3 - d : 3;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, 3, d, d));
}

} // namespace orvo
