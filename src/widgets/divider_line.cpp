#include "widgets/divider_line.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QPainter>

namespace orvo {

DividerLine::DividerLine(Qt::Orientation orientation, QWidget* parent) : QWidget(parent) {
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
    followTheme(this);
}

void DividerLine::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), ThemeHelper::dividerColor());
}

} // namespace orvo
