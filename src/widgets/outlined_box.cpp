#include "widgets/outlined_box.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QPainter>

namespace orvo {

OutlinedBox::OutlinedBox(QWidget* parent) : QWidget(parent) {
    followTheme(this);
}

void OutlinedBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

} // namespace orvo
