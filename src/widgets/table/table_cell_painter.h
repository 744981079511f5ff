#pragma once

#include "widgets/table/table_cell.h"

#include <QImage>
#include <QRect>
#include <functional>

class QPainter;

namespace orvo {

// Sizes and draws TableCells; shared by the two kit tables.
class TableCellPainter {
public:
    // The round picture of a cell, or a null image while it is not there (yet).
    using ImageLookup = std::function<QImage(const QString& source, int size)>;

    // The content size of a cell; `width` > 0 wraps multi-line texts at it.
    static QSize sizeHint(const TableCell& cell, int width = 0);
    static void paint(QPainter& painter, const QRect& rect, const TableCell& cell,
                      const ImageLookup& images = {});
    // Where a click runs the cell's action: its icon or chip, else the whole cell; empty when the
    // cell has no action.
    static QRect clickRect(const TableCell& cell, const QRect& rect);

    // Cells side by side in `inner`: fixed widths first, the rest shared by flex weight.
    static QList<QRect> layoutRow(const QList<TableCell>& cells, const QRect& inner);
};

} // namespace orvo
