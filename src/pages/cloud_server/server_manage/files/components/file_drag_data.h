#pragma once

#include "models/cloud_server/file_item.h"

#include <QList>
#include <QMimeData>
#include <QSet>
#include <QString>

namespace orvo {

// One dragged entry as the in-app drag data holds it.
struct FileDragEntry {
    QString path;
    QString name;
    bool isFolder = false;
};

// The data of a drag started in a file view: the dragged entries in memory, for the client's own
// targets, and their names as plain text for other programs. Receivers recognise it only as this
// class (qobject_cast on the drop's data), so look-alike data from another program never becomes
// a move.
class FileDragMimeData : public QMimeData {
    Q_OBJECT
public:
    explicit FileDragMimeData(QList<FileDragEntry> files);

    QString type() const { return QStringLiteral("files"); }
    const QList<FileDragEntry>& files() const { return m_files; }
    int count() const { return int(m_files.size()); }
    // The entry's name for one entry, else the count and " 个文件".
    QString suggestedName() const;

    // The selected entries of `items` (all of them, not only the shown), in the order of `items`;
    // null when none is selected.
    static FileDragMimeData* fromSelection(const QList<FileItem>& items, const QSet<QString>& selectedPaths);

    // The entries of a drop, as items: the one of `items` with the same path, or a new item of
    // size 0 modified `now`. Empty unless `data` is our own drag data.
    static QList<FileItem> droppedItems(const QMimeData* data, const QList<FileItem>& items,
                                        const QDateTime& now);

private:
    QList<FileDragEntry> m_files;
};

} // namespace orvo
