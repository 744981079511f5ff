#include "widgets/friend/paged_rows_model.h"

#include "utils/paged_loader.h"
#include "widgets/kit_drawing/spinner.h"

#include <QHBoxLayout>
#include <QListView>
#include <QScrollBar>
#include <QTimer>

namespace orvo {

PagedRowsModel::PagedRowsModel(PagedLoaderBase& loader, std::function<int()> itemCount, QObject* parent)
    : QAbstractListModel(parent), m_loader(loader), m_count(std::move(itemCount)) {
    m_items = m_count();
    m_progress = m_loader.hasMore();
    connect(&m_loader, &PagedLoaderBase::changed, this, &PagedRowsModel::sync);
}

void PagedRowsModel::attach(QListView* view) {
    m_view = view;
    placeSpinner();
}

int PagedRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_items + (m_progress ? 1 : 0);
}

QVariant PagedRowsModel::data(const QModelIndex& index, int role) const {
    if (role == ProgressRole)
        return isProgressRow(index);
    return {};
}

void PagedRowsModel::sync() {
    const int items = m_count();
    const bool progress = m_loader.hasMore();
    if (items < m_items || (m_loader.page() == 1 && items != m_items)) {
        beginResetModel();
        m_items = items;
        m_progress = progress;
        endResetModel();
    } else {
        if (m_progress && !progress) {
            beginRemoveRows({}, m_items, m_items);
            m_progress = false;
            endRemoveRows();
        }
        if (items > m_items) {
            beginInsertRows({}, m_items, items - 1);
            m_items = items;
            endInsertRows();
        }
        if (!m_progress && progress) {
            beginInsertRows({}, m_items, m_items);
            m_progress = true;
            endInsertRows();
        }
        if (items == m_items && m_items > 0)
            emit dataChanged(index(0), index(m_items - 1));
    }
    placeSpinner();
    if (m_view && m_progress && !m_loader.isFirstLoading() && !m_loader.isLoadingMore())
        QTimer::singleShot(0, this, &PagedRowsModel::fillView);
}

void PagedRowsModel::fillView() {
    if (!m_view || !m_view->isVisible() || !m_loader.hasMore() || m_loader.isFirstLoading() ||
        m_loader.isLoadingMore() || !m_loader.hasLoaded())
        return;
    // The scroll range is worked out on a later turn; lay out now to read it.
    m_view->doItemsLayout();
    if (m_view->verticalScrollBar()->maximum() <= 0)
        m_loader.loadMore();
}

void PagedRowsModel::placeSpinner() {
    if (!m_view || !m_progress)
        return;
    const QModelIndex row = index(m_items);
    if (m_view->indexWidget(row))
        return;
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->addStretch();
    layout->addWidget(new Spinner(20, 2.2, box));
    layout->addStretch();
    m_view->setIndexWidget(row, box);
}

} // namespace orvo
