#include "pages/cloud_server/server_manage/files/components/file_drag_preview.h"

#include "models/cloud_server/file_item.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/form/tinted_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kShadow = 4;
constexpr int kRadius = 8;
constexpr int kIcon = 24;

} // namespace

const char* FileDragPreview::glyph() const {
    if (m_count != 1)
        return "file_copy";
    return m_fileType == FileType::folder ? "folder" : "insert_drive_file";
}

QPixmap FileDragPreview::pixmap(qreal ratio) const {
    QPixmap out(kSize * ratio);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(kSize))
                            .adjusted(kShadow / 2.0, kShadow / 2.0, -kShadow / 2.0, -kShadow / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawRoundedRect(card.translated(0, 1.5), kRadius, kRadius);
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(card, kRadius, kRadius);

    const QColor primary = ThemeHelper::primaryColor();
    const qreal top = card.center().y() - kIcon / 2.0;
    const QRectF icon(card.left() + 8, top, kIcon, kIcon);
    TintedIcon(cloudServerIcon(QString::fromLatin1(glyph()))).paint(p, icon, primary);
    const QRectF disc(icon.right() + 4, top, kIcon, kIcon);
    p.setBrush(primary);
    p.drawEllipse(disc);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(disc, Qt::AlignCenter, QString::number(m_count));
    return out;
}

std::function<FileDragPreview()> createFileDragPreviewBuilder(QList<FileItem> items,
                                                              QSet<QString> selectedPaths) {
    return [items = std::move(items), selected = std::move(selectedPaths)] {
        std::optional<FileType> type;
        if (selected.size() == 1)
            for (const FileItem& item : items)
                if (selected.contains(item.path)) {
                    type = item.type;
                    break;
                }
        return FileDragPreview(int(selected.size()), type);
    };
}

} // namespace orvo
