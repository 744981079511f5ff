#include "models/cloud_server/terminal_line.h"

namespace orvo {

int TerminalLine::columns() const {
    int total = 0;
    for (const TerminalRun& run : runs)
        total += run.columns();
    return total;
}

QString TerminalLine::text(int fromColumn, int toColumn) const {
    QString out;
    int column = 0;
    for (const TerminalRun& run : runs) {
        if (column >= toColumn)
            break;
        if (column + run.columns() <= fromColumn) {
            column += run.columns();
            continue;
        }
        if (run.cells == 1) {
            if (column >= fromColumn)
                out += run.text;
            column += run.cellWidth;
            continue;
        }
        for (int i = 0; i < run.cells && column < toColumn; ++i, column += run.cellWidth)
            if (column >= fromColumn)
                out += run.text.at(i);
    }
    while (out.endsWith(u' '))
        out.chop(1);
    return out;
}

void TerminalLine::append(const QString& cellText, const TerminalAttributes& attributes, int cellWidth) {
    if (!runs.isEmpty()) {
        TerminalRun& last = runs.last();
        const bool simple = last.text.size() == last.cells && cellText.size() == 1;
        if (simple && last.cellWidth == cellWidth && last.attributes == attributes) {
            last.text += cellText;
            ++last.cells;
            return;
        }
    }
    runs.append(TerminalRun{cellText, attributes, 1, cellWidth});
}

} // namespace orvo
