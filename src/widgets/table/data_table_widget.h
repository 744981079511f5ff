#pragma once

#include "widgets/table/table_cell.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QStackedWidget;
class QTableView;

namespace orvo {

class Spinner;
class TablePager;

// A column table in a card with a numbered pager under it (page paging). Configured entirely by
// its setters; the host owns the rows, the loading flag and the page numbers, and learns of the
// page the user asks for through `pageChanged`. Columns are as wide as their content and share
// what is left of the card's width; a wider table scrolls sideways.
//
// The body shows a spinner while loading, else the table when there are rows, else the empty
// widget. The pager shows whenever there are rows, also while loading.
class DataTableWidget : public QWidget {
    Q_OBJECT
public:
    explicit DataTableWidget(QWidget* parent = nullptr);
    ~DataTableWidget() override;

    void setColumns(QStringList headings);
    void setRows(QList<TableRow> rows);
    void setLoading(bool loading);
    void setPages(int currentPage, int totalPages);
    // Shown when there are no rows; the table takes ownership.
    void setEmptyWidget(QWidget* widget);

    const QList<TableRow>& rows() const;
    bool isLoading() const { return m_loading; }
    QTableView* tableView() const { return m_table; }
    TablePager* pager() const { return m_pager; }
    // The body's widget now shown: the spinner, the table or the empty widget.
    QWidget* currentBody() const;
    QWidget* spinner() const;

signals:
    void pageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateBody();
    void relayoutColumns();

    class Model;
    class Delegate;
    class Heading;

    QStackedWidget* m_body = nullptr;
    QWidget* m_spinnerPage = nullptr;
    Spinner* m_spinner = nullptr;
    QTableView* m_table = nullptr;
    Model* m_model = nullptr;
    Delegate* m_delegate = nullptr;
    QPointer<QWidget> m_empty;
    QWidget* m_emptyPage = nullptr;
    TablePager* m_pager = nullptr;
    bool m_loading = false;
};

} // namespace orvo
