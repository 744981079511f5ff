#pragma once

#include "utils/load_more_arming.h"
#include "widgets/table/table_cell.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QListView;

namespace orvo {

// A header row over a fixed-height list of hover-highlighted rows that asks for the next page
// (`loadMore`) when the list is scrolled within 10 px of its end, once per arrival there.
// Configured entirely by its setters; the host owns rows, flags and pages. Columns line up when
// header and row cells give the same flex weights or fixed widths. Rows are painted by a
// delegate, so long record lists stay cheap.
//
// New rows keep the scroll position: rows already shown are updated in place and further rows
// are added at the end.
class CommonTable : public QWidget {
    Q_OBJECT
public:
    explicit CommonTable(QWidget* parent = nullptr);
    ~CommonTable() override;

    void setHeaders(QList<TableCell> headers);
    void setRows(QList<TableRow> rows);
    // Shown instead of the list while there are no rows (hosts: "加载中..." or "暂无数据").
    void setEmptyText(const QString& text);
    // Height of the list area under the header.
    void setListHeight(int height);
    // Adds a spinner as the list's last item.
    void setLoadingMore(bool loading);

    const QList<TableRow>& rows() const;
    bool isLoadingMore() const;
    QString emptyText() const;
    bool isShowingEmptyText() const;
    QListView* listView() const { return m_list; }

signals:
    void loadMore();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scrolled(int value);
    void updateBody();

    class Model;
    class Delegate;
    class Header;

    Header* m_header = nullptr;
    QLabel* m_empty = nullptr;
    QListView* m_list = nullptr;
    Model* m_model = nullptr;
    Delegate* m_delegate = nullptr;
    LoadMoreArming m_arming;
    QTimer m_spinnerTick;
};

} // namespace orvo
