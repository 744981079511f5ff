#include "pages/cloud_server/server_manage/files/components/file_note_painter.h"

#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/form/tinted_icon.h"

#include <QPainter>

namespace orvo {

void paintTooManyFilesNote(QPainter& p, const QRect& rect) {
    constexpr int kIcon = 16;
    p.fillRect(rect, ThemeHelper::cardColor());
    p.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), ThemeHelper::dividerColor());
    const QColor color = ThemeHelper::secondaryTextColor();
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(false);
    p.setFont(font);
    const QString text = file_view_texts::kTooManyFiles;
    const int width = kIcon + 6 + p.fontMetrics().horizontalAdvance(text);
    const int left = rect.center().x() - width / 2;
    TintedIcon(cloudServerIcon(QStringLiteral("info")))
        .paint(p, QRectF(left, rect.center().y() - kIcon / 2.0 + 1, kIcon, kIcon), color);
    p.setPen(color);
    p.drawText(QRect(left + kIcon + 6, rect.top(), width, rect.height()), Qt::AlignVCenter | Qt::AlignLeft,
               text);
}

} // namespace orvo
