#pragma once

#include <QAbstractListModel>
#include <functional>

class QListView;

namespace orvo {

class PagedLoaderBase;

// The rows of a paged list view: one per loaded item, then, while more pages exist, one
// progress row that shows a small turning circle. Follows its loader: a first page resets the
// rows, a further page inserts its rows before the progress row, so the view keeps its place.
// A list that does not fill its view cannot be scrolled to its end, so after every page the
// next one is asked for while more exist and the rows still leave the view unfilled.
class PagedRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { ProgressRole = Qt::UserRole + 1 };

    // `itemCount` answers how many items the loader holds now.
    PagedRowsModel(PagedLoaderBase& loader, std::function<int()> itemCount, QObject* parent = nullptr);

    // Shows the turning circle in `view`'s progress row whenever there is one.
    void attach(QListView* view);

    int itemCount() const { return m_items; }
    bool hasProgressRow() const { return m_progress; }
    bool isProgressRow(const QModelIndex& index) const { return m_progress && index.row() == m_items; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void sync();
    void placeSpinner();
    void fillView();

    PagedLoaderBase& m_loader;
    std::function<int()> m_count;
    QListView* m_view = nullptr;
    int m_items = 0;
    bool m_progress = false;
};

} // namespace orvo
