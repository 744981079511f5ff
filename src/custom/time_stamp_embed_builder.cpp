#include "custom/time_stamp_embed_builder.h"

#include "foundation/delta/delta_embed.h"
#include "theme/theme_helper.h"
#include "widgets/kit_drawing/line_icon.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>

namespace orvo {

QSizeF TimeStampEmbedBuilder::size(const DeltaEmbed& embed, QTextDocument& document, int) {
    const QFontMetricsF metrics(document.defaultFont());
    const qreal icon = metrics.height();
    return {icon + kIconGap + metrics.horizontalAdvance(embed.text()), metrics.height()};
}

void TimeStampEmbedBuilder::paint(QPainter& painter, const QRectF& rect, const DeltaEmbed& embed,
                                  QTextDocument& document, int) {
    const QColor color = ThemeHelper::secondaryTextColor();
    const qreal icon = rect.height();
    LineIcons::paint(painter, QRectF(rect.topLeft(), QSizeF(icon, icon)).adjusted(1, 1, -1, -1),
                     LineIcon::Clock, color);
    painter.setFont(document.defaultFont());
    painter.setPen(color);
    painter.drawText(rect.adjusted(icon + kIconGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, embed.text());
}

} // namespace orvo
