#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace orvo {

// One cell of the kit tables, given ready-made by the host and drawn by TableCellPainter. A cell
// shows, left to right: an optional round picture, then its text (with an optional smaller second
// line under it), or a coloured chip with the text, or an icon button.
struct TableCell {
    QString text;
    QString secondaryText; // a second line, 12 px in the secondary text colour

    // CommonTable: the share of the row's width (header and row cells of a column give the same
    // weight); a cell with a fixed width takes exactly that. DataTableWidget sizes columns to
    // their content and ignores both.
    int flex = 1;
    int fixedWidth = 0;

    int pixelSize = 14;
    bool bold = false;
    std::optional<QColor> color; // the theme's text colour when unset
    int maxLines = 1;            // longer texts end in an ellipsis
    int maxWidth = 0;            // 0: as wide as the cell
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;

    std::optional<QColor> chipColor; // the text in white on a rounded chip of this colour

    QString imageSource; // ImageLoader source of a round picture before the text
    int imageSize = 32;

    QIcon icon; // an icon button (with `onClick`), drawn in `iconColor`
    int iconSize = 20;
    std::optional<QColor> iconColor;

    QString tooltip;
    std::function<void()> onClick; // makes the cell (or its icon or chip) clickable

    static TableCell plain(const QString& text, int flex = 1) {
        TableCell c;
        c.text = text;
        c.flex = flex;
        return c;
    }
    static TableCell heading(const QString& text, int flex = 1) {
        TableCell c = plain(text, flex);
        c.bold = true;
        return c;
    }
};

using TableRow = QList<TableCell>;

} // namespace orvo
