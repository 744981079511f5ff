#include "pages/cloud_server/server_manage/files/components/file_list_view.h"

#include "pages/cloud_server/server_manage/files/components/file_icon.h"
#include "pages/cloud_server/server_manage/files/components/file_item_model.h"
#include "pages/cloud_server/server_manage/files/components/file_note_painter.h"
#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "theme/theme_helper.h"

#include <QPainter>

namespace orvo {

namespace t = file_view_texts;

namespace {

constexpr int kPadding = 12;
constexpr int kIcon = 24;

} // namespace

FileListView::FileListView(const FileItemModel& model, const Clock& clock, QWidget* parent)
    : FileView(model, clock, parent) {
    refresh();
}

void FileListView::relayout() {
    m_layout = FileListLayout(viewport()->width(), model().shownCount(), model().hasNote());
}

void FileListView::paintContent(QPainter& p, int top, int bottom) {
    const QColor text = ThemeHelper::textColor();
    const QColor secondary = ThemeHelper::secondaryTextColor();
    QFont font = p.font();

    const QRect header = m_layout.headerRect();
    if (header.bottom() >= top) {
        p.fillRect(header, ThemeHelper::cardColor());
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.setPen(text);
        const auto columns = m_layout.columns(header);
        const QString titles[4] = {t::kName, t::kSize, t::kType, t::kModified};
        for (int i = 0; i < 4; ++i)
            p.drawText(columns[i].adjusted(kPadding, 0, -kPadding, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       titles[i]);
    }

    font.setPixelSize(13);
    font.setBold(false);
    p.setFont(font);
    const QFontMetrics metrics(font);
    const auto [first, last] = m_layout.rowsBetween(top, bottom);
    for (int row = first; row < last; ++row) {
        const FileItem& item = *model().shownItem(row);
        const QRect box = m_layout.rowRect(row);
        p.fillRect(box, entryBackground(item, FileListLayout::isStriped(row)));
        if (isDragOver(item)) {
            p.setPen(QPen(ThemeHelper::primaryColor(), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(box).adjusted(0.75, 0.75, -0.75, -0.75));
        }
        const auto columns = m_layout.columns(box);
        const QRect name = columns[0].adjusted(kPadding, 0, -kPadding, 0);
        paintFileIcon(p, QRect(name.left(), box.center().y() - kIcon / 2 + 1, kIcon, kIcon), item.type, text);
        const QRect nameText = name.adjusted(kIcon + 8, 0, 0, 0);
        p.setPen(text);
        p.drawText(nameText, Qt::AlignVCenter | Qt::AlignLeft,
                   metrics.elidedText(item.name, Qt::ElideRight, nameText.width()));
        p.setPen(secondary);
        const QString cells[3] = {FileUtils::formatFileSize(item.size), t::kindName(item.type),
                                  FileUtils::formatDate(item.modified)};
        for (int i = 0; i < 3; ++i) {
            const QRect cell = columns[i + 1].adjusted(kPadding, 0, -kPadding, 0);
            p.drawText(cell, Qt::AlignVCenter | Qt::AlignLeft,
                       metrics.elidedText(cells[i], Qt::ElideRight, cell.width()));
        }
    }
    if (model().hasNote() && m_layout.noteRect().top() < bottom)
        paintTooManyFilesNote(p, m_layout.noteRect());
}

} // namespace orvo
