#include "widgets/table/table_cell_delegate.h"

#include "widgets/table/table_images.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace orvo {

TableCellDelegate::TableCellDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view), m_view(view), m_images(new TableImages(view->viewport())) {}

QStyleOptionViewItem TableCellDelegate::optionFor(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    option.initFrom(m_view->viewport());
    option.rect = m_view->visualRect(index);
    return option;
}

TableCellPainter::ImageLookup TableCellDelegate::imageLookup() const {
    return [images = m_images](const QString& source, int size) { return images->get(source, size); };
}

const TableCell* TableCellDelegate::clickableAt(const QModelIndex& index, const QPoint& pos) const {
    if (!index.isValid())
        return nullptr;
    for (const Placed& placed : placedCells(optionFor(index), index))
        if (TableCellPainter::clickRect(*placed.cell, placed.rect).contains(pos))
            return placed.cell;
    return nullptr;
}

void TableCellDelegate::updateCursor(const QPoint& pos) {
    const bool clickable = clickableAt(m_view->indexAt(pos), pos) != nullptr;
    if (clickable)
        m_view->viewport()->setCursor(Qt::PointingHandCursor);
    else
        m_view->viewport()->unsetCursor();
}

bool TableCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                    const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QPoint pos = mouse->position().toPoint();
            for (const Placed& placed : placedCells(option, index)) {
                if (!TableCellPainter::clickRect(*placed.cell, placed.rect).contains(pos))
                    continue;
                // After the event: the action may replace the rows this cell lives in.
                QMetaObject::invokeMethod(m_view, placed.cell->onClick, Qt::QueuedConnection);
                return true;
            }
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool TableCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip) {
        for (const Placed& placed : placedCells(option, index)) {
            if (placed.cell->tooltip.isEmpty() || !placed.rect.contains(event->pos()))
                continue;
            QToolTip::showText(event->globalPos(), placed.cell->tooltip, view->viewport(), placed.rect);
            return true;
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace orvo
