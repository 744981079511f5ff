#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;

namespace orvo {

// The numbered pager under a DataTableWidget, aligned right: a previous chevron (enabled from
// page 2), every page number from 1 to the total (the current one filled in the primary colour
// and inert), and a next chevron (enabled below the last page).
class TablePager : public QWidget {
    Q_OBJECT
public:
    explicit TablePager(QWidget* parent = nullptr);

    void setPages(int currentPage, int totalPages);
    int currentPage() const { return m_current; }
    int totalPages() const { return m_total; }

    QAbstractButton* previousButton() const { return m_previous; }
    QAbstractButton* nextButton() const { return m_next; }
    // One entry per page number, in order.
    QList<QAbstractButton*> pageEntries() const { return m_entries; }

signals:
    void pageRequested(int page);

private:
    QHBoxLayout* m_row = nullptr;
    QAbstractButton* m_previous = nullptr;
    QAbstractButton* m_next = nullptr;
    QList<QAbstractButton*> m_entries;
    int m_current = 1;
    int m_total = 0;
};

} // namespace orvo
