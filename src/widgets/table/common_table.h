#pragma once

#include "utils/load_more_arming.h"
#include "widgets/table/table_cell.h"

#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;
class QListView;
class QPainter;

namespace orvo {

// A header row over a fixed-height list of hover-highlighted rows that asks for the next page
// (`loadMore`) when the list is scrolled within the end margin (10 px unless set) of its end, once
// per arrival there.
// Configured entirely by its setters; the host owns rows, flags and pages. Columns line up when
// header and row cells give the same flex weights or fixed widths. Rows are painted by a
// delegate, so long record lists stay cheap.
//
// New rows keep the scroll position: rows already shown are updated in place and further rows
// are added at the end.
//
// One column can hold selectable text: the pointer over one of its cells lays the table's one
// read-only text field over it (SelectableCellText), so the text can be selected and copied.
//
// A column can be painted by the host: its cells then give only their place in the row, and the
// host's painter draws each of them from its own records (a picture with a status dot, chips, a
// live text). Such a cell repaints alone (`updateCell`, `updateColumn`), without the row.
class SelectableCellText;

class CommonTable : public QWidget {
    Q_OBJECT
public:
    // Draws the cell of `row` into `rect` (viewport coordinates); `hovered` while the pointer is
    // over the row.
    using CellPainter = std::function<void(QPainter& painter, const QRect& rect, int row, bool hovered)>;

    explicit CommonTable(QWidget* parent = nullptr);
    ~CommonTable() override;

    void setHeaders(QList<TableCell> headers);
    void setRows(QList<TableRow> rows);
    // Shown instead of the list while there are no rows (hosts: "加载中..." or "暂无数据").
    void setEmptyText(const QString& text);
    // Height of the list area under the header; 0 lets the list take the height the table gets.
    void setListHeight(int height);
    // Adds a spinner as the list's last item; while it is there the list shows, also without rows.
    void setLoadingMore(bool loading);
    // How near the end a scroll asks for the next page (LoadMoreArming::kEndMargin by default).
    void setEndMargin(int pixels);
    // An icon above the empty text, and a smaller line under it (none when empty).
    void setEmptyIcon(const QIcon& icon);
    void setEmptyHint(const QString& hint);
    // The cells of `column` are drawn by `painter`; rows are at least `height` high for them.
    void setCellPainter(int column, CellPainter painter, int height);

    // The text of `column`'s cells can be selected and copied (one column; -1: none).
    void setSelectableColumn(int column);
    // Lays the text field over the selectable cell of `row`, as the pointer does there.
    void showSelectableCell(int row);
    // The field; hidden while it covers no cell.
    SelectableCellText* selectableText() const { return m_selectable; }

    // Where a cell lies in the list's viewport (empty while it is not laid out).
    QRect cellRect(int row, int column) const;
    // Repaints one cell, or every cell of a column that is on screen; nothing else is redrawn.
    void updateCell(int row, int column);
    void updateColumn(int column);
    // The row under the pointer, -1 when none.
    int hoveredRow() const;

    const QList<TableRow>& rows() const;
    bool isLoadingMore() const;
    QString emptyText() const;
    QString emptyHint() const;
    int endMargin() const { return m_arming.endMargin(); }
    bool isShowingEmptyText() const;
    QListView* listView() const { return m_list; }

signals:
    void loadMore();
    // The pointer moved over the list: the row under it (-1 when none) and where, in viewport
    // coordinates; (-1, {}) when it left the list.
    void pointerMoved(int row, QPoint position);
    // A right click on a row, at `globalPos`.
    void rowMenuRequested(int row, QPoint globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scrolled(int value);
    void updateBody();
    void updateEmptyIcon();
    void hideSelectableCell();

    class Model;
    class Delegate;
    class Header;

    Header* m_header = nullptr;
    QWidget* m_emptyBox = nullptr;
    QLabel* m_emptyIcon = nullptr;
    QLabel* m_empty = nullptr;
    QLabel* m_emptyHint = nullptr;
    QIcon m_emptyIconSource;
    QListView* m_list = nullptr;
    Model* m_model = nullptr;
    Delegate* m_delegate = nullptr;
    LoadMoreArming m_arming;
    QTimer m_spinnerTick;
    int m_hoveredRow = -1;
    SelectableCellText* m_selectable = nullptr;
    int m_selectableColumn = -1;
};

} // namespace orvo
