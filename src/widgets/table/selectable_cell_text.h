#pragma once

#include <QLineEdit>

namespace orvo {

struct TableCell;

// The one read-only text field a table lays over the selectable cell under the pointer, looking
// like the painted text it covers: its text can be drag-selected and copied (Ctrl+C or the
// context menu, which offers only "复制" and "全选"). Copying goes through ClipboardText.
class SelectableCellText : public QLineEdit {
    Q_OBJECT
public:
    explicit SelectableCellText(QWidget* parent = nullptr);

    // Covers `rect` (the parent's coordinates) with the text of `cell`, nothing selected; the
    // text lies where the cell paints it.
    void showCell(const TableCell& cell, const QRect& rect);
    // The selection, or the whole text when nothing is selected, onto the clipboard.
    void copySelection();
    // Opens the copy/select-all menu at `globalPos`, as a right click does.
    void openMenu(QPoint globalPos);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void restyle();
};

} // namespace orvo
