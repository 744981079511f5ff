#pragma once

#include "models/cloud_server/file_item.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

namespace orvo {

// Every entry of the shown folder, in the page's order (10,000 is normal). The views show at most
// kMaxShownFiles of them, followed by one note row when the folder holds more; select-all, the
// status strip and drags work on all of them.
class FileItemModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kMaxShownFiles = 200;
    enum Role { PathRole = Qt::UserRole + 1, NoteRole };

    using QAbstractListModel::QAbstractListModel;

    void setItems(QList<FileItem> items);
    const QList<FileItem>& items() const { return m_items; }
    int shownCount() const { return int(qMin<qsizetype>(m_items.size(), kMaxShownFiles)); }
    bool hasNote() const { return m_items.size() > kMaxShownFiles; }
    // The shown entry at `row`; null for the note row or beyond.
    const FileItem* shownItem(int row) const;
    // The entry with `path` among all items; null when none has it.
    const FileItem* itemWithPath(const QString& path) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the name (plain text) or the note's text; PathRole: the path; NoteRole: true on the
    // note row.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<FileItem> m_items;
    QHash<QString, qsizetype> m_byPath;
};

} // namespace orvo
