#include "pages/cloud_server/server_manage/files/components/file_drop_overlay.h"

#include "pages/cloud_server/server_manage/files/components/dashed_border_painter.h"
#include "pages/cloud_server/server_manage/files/components/file_tool_icons.h"
#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace orvo {

namespace t = upload_list_texts;

FileDropOverlay::FileDropOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAcceptDrops(false);
    hide();
    followTheme(this);
}

void FileDropOverlay::setTargetPath(const QString& path) {
    m_targetPath = path;
    update();
}

void FileDropOverlay::setShown(bool shown) {
    if (shown)
        raise();
    setVisible(shown);
}

void FileDropOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0, 0, 0, int(255 * 0.7)));
    const QColor primary = ThemeHelper::primaryColor();
    const QSizeF boxSize(width() * 0.6, height() * 0.6);
    const QRectF box(QPointF((width() - boxSize.width()) / 2, (height() - boxSize.height()) / 2), boxSize);

    QPainterPath outline;
    outline.addRoundedRect(box, 20, 20);
    p.fillPath(outline, ThemeHelper::withOpacity(ThemeHelper::cardColor(), 0.92));
    p.setPen(QPen(primary, 2));
    p.drawPath(outline);
    p.save();
    p.translate(box.topLeft() + QPointF(10, 10));
    DashedBorderPainter(ThemeHelper::withOpacity(primary, 0.4), 12, 8, 2, 18)
        .paint(p, box.size() - QSizeF(20, 20));
    p.restore();

    const QPointF centre(box.center().x(), box.top() + box.height() * 0.38);
    QRadialGradient glow(centre, 90);
    glow.setColorAt(0, ThemeHelper::withOpacity(primary, 0.25));
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 90, 90);
    p.setBrush(ThemeHelper::withOpacity(primary, 0.15));
    p.drawEllipse(centre, 40, 40);
    TintedIcon(fileToolIcon(QStringLiteral("cloud_upload")))
        .paint(p, QRectF(centre - QPointF(22, 22), QSizeF(44, 44)), primary);

    QFont title = font();
    title.setPixelSize(20);
    title.setBold(true);
    p.setFont(title);
    p.setPen(ThemeHelper::textColor());
    const QRectF titleBox(box.left(), centre.y() + 52, box.width(), 30);
    p.drawText(titleBox, Qt::AlignCenter, t::kDropTitle);

    QFont small = font();
    small.setPixelSize(13);
    p.setFont(small);
    const QFontMetricsF metrics(small);
    const qreal pathWidth = std::min(box.width() - 48, metrics.horizontalAdvance(m_targetPath) + 44);
    const QRectF pill(box.center().x() - pathWidth / 2, titleBox.bottom() + 10, pathWidth, 28);
    QPainterPath pillPath;
    pillPath.addRoundedRect(pill, 14, 14);
    p.fillPath(pillPath, ThemeHelper::withOpacity(primary, 0.15));
    TintedIcon(cloudServerIcon(QStringLiteral("folder_open")))
        .paint(p, QRectF(pill.left() + 10, pill.center().y() - 8, 16, 16), primary);
    p.setPen(primary);
    p.drawText(pill.adjusted(32, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft,
               metrics.elidedText(m_targetPath, Qt::ElideMiddle, pill.width() - 44));

    const qreal hintWidth = metrics.horizontalAdvance(t::kDropHint);
    QFont boldSmall = small;
    boldSmall.setBold(true);
    const qreal noteWidth = QFontMetricsF(boldSmall).horizontalAdvance(t::kDropNoFolders);
    const qreal total = 22 + hintWidth + noteWidth;
    qreal x = box.center().x() - total / 2;
    const qreal y = box.bottom() - 40;
    TintedIcon(cloudServerIcon(QStringLiteral("info")))
        .paint(p, QRectF(x, y + 2, 16, 16), ThemeHelper::secondaryTextColor());
    x += 22;
    p.setPen(ThemeHelper::secondaryTextColor());
    p.drawText(QRectF(x, y, hintWidth + 2, 20), Qt::AlignVCenter | Qt::AlignLeft, t::kDropHint);
    x += hintWidth;
    p.setFont(boldSmall);
    p.setPen(ThemeHelper::errorColor());
    p.drawText(QRectF(x, y, noteWidth + 2, 20), Qt::AlignVCenter | Qt::AlignLeft, t::kDropNoFolders);
}

} // namespace orvo
