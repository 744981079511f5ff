#include "widgets/chat/hover_widget.h"

#include "theme/theme_helper.h"

#include <QPainter>

namespace orvo {

qreal HoverWidget::radius(const QString& type) {
    return type == QLatin1String("text") ? 4 : 8;
}

void HoverWidget::paint(QPainter& painter, const QRectF& rect, const QString& type, bool hovered) {
    if (!hovered || rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeHelper::hoverColor());
    const qreal r = radius(type);
    painter.drawRoundedRect(rect, r, r);
    painter.restore();
}

} // namespace orvo
