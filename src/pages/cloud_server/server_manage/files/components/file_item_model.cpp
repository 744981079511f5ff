#include "pages/cloud_server/server_manage/files/components/file_item_model.h"

#include "pages/cloud_server/server_manage/files/components/texts.h"

namespace orvo {

void FileItemModel::setItems(QList<FileItem> items) {
    beginResetModel();
    m_items = std::move(items);
    m_byPath.clear();
    m_byPath.reserve(m_items.size());
    for (qsizetype i = 0; i < m_items.size(); ++i)
        m_byPath.insert(m_items[i].path, i);
    endResetModel();
}

const FileItem* FileItemModel::shownItem(int row) const {
    return row >= 0 && row < shownCount() ? &m_items[row] : nullptr;
}

const FileItem* FileItemModel::itemWithPath(const QString& path) const {
    const auto it = m_byPath.constFind(path);
    return it == m_byPath.constEnd() ? nullptr : &m_items[*it];
}

int FileItemModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownCount() + (hasNote() ? 1 : 0);
}

QVariant FileItemModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const FileItem* item = shownItem(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return item ? item->name : file_view_texts::kTooManyFiles;
    case PathRole:
        return item ? QVariant(item->path) : QVariant();
    case NoteRole:
        return item == nullptr;
    default:
        return {};
    }
}

} // namespace orvo
