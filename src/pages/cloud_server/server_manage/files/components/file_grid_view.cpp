#include "pages/cloud_server/server_manage/files/components/file_grid_view.h"

#include "pages/cloud_server/server_manage/files/components/file_icon.h"
#include "pages/cloud_server/server_manage/files/components/file_item_model.h"
#include "pages/cloud_server/server_manage/files/components/file_note_painter.h"
#include "theme/theme_helper.h"

#include <QPainter>
#include <QTextLayout>

namespace orvo {

namespace {

constexpr int kIcon = 40;
constexpr int kRadius = 2;
constexpr int kNameSide = 4;

// Up to two lines of `name` in `width`, the second cut with an ellipsis.
QStringList nameLines(const QString& name, const QFont& font, int width) {
    QTextLayout layout(name, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == 1) {
            lines << QFontMetrics(font).elidedText(name.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        lines << name.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace

FileGridView::FileGridView(const FileItemModel& model, const Clock& clock, QWidget* parent)
    : FileView(model, clock, parent) {
    refresh();
}

void FileGridView::relayout() {
    m_layout = FileGridLayout(viewport()->width(), model().shownCount(), model().hasNote());
}

void FileGridView::paintContent(QPainter& p, int top, int bottom) {
    const QColor text = ThemeHelper::textColor();
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(false);
    p.setFont(font);
    const int lineHeight = QFontMetrics(font).height();
    const auto [first, last] = m_layout.tilesBetween(top, bottom);
    for (int index = first; index < last; ++index) {
        const FileItem& item = *model().shownItem(index);
        const QRect tile = m_layout.tileRect(index);
        p.setPen(Qt::NoPen);
        p.setBrush(entryBackground(item, false));
        p.drawRoundedRect(tile, kRadius, kRadius);
        if (isDragOver(item)) {
            p.setPen(QPen(ThemeHelper::primaryColor(), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(tile).adjusted(0.75, 0.75, -0.75, -0.75), kRadius, kRadius);
        }
        paintFileIcon(p, QRect(tile.center().x() - kIcon / 2 + 1, tile.top() + 6, kIcon, kIcon), item.type,
                      text);
        p.setPen(text);
        int y = tile.top() + 6 + kIcon + 2;
        for (const QString& line : nameLines(item.name, font, tile.width() - 2 * kNameSide)) {
            p.drawText(QRect(tile.left() + kNameSide, y, tile.width() - 2 * kNameSide, lineHeight),
                       Qt::AlignHCenter, line);
            y += lineHeight;
        }
    }
    if (model().hasNote() && m_layout.noteRect().top() < bottom)
        paintTooManyFilesNote(p, m_layout.noteRect());
}

} // namespace orvo
