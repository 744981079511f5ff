#pragma once

#include "widgets/table/table_cell.h"
#include "widgets/table/table_cell_painter.h"

#include <QStyledItemDelegate>

namespace orvo {

class TableImages;

// The common part of the kit tables' delegates: where each cell of an index is drawn, clicks on
// cells with an action (run after the event, so a host that rebuilds the table in its action is
// safe), tooltips and the pointing-hand cursor over clickable cells.
class TableCellDelegate : public QStyledItemDelegate {
public:
    struct Placed {
        const TableCell* cell;
        QRect rect;
    };

    explicit TableCellDelegate(QAbstractItemView* view);

    // The cells of `index` and their rectangles inside `option.rect`.
    virtual QList<Placed> placedCells(const QStyleOptionViewItem& option, const QModelIndex& index) const = 0;

    // The cell whose action a click at `pos` (view coordinates) would run, or null.
    const TableCell* clickableAt(const QModelIndex& index, const QPoint& pos) const;
    // Keeps the view's cursor a pointing hand over clickable cells.
    void updateCursor(const QPoint& pos);

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    QStyleOptionViewItem optionFor(const QModelIndex& index) const;
    TableCellPainter::ImageLookup imageLookup() const;

    QAbstractItemView* m_view;
    TableImages* m_images;
};

} // namespace orvo
