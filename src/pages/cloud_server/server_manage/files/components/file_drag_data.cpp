#include "pages/cloud_server/server_manage/files/components/file_drag_data.h"

#include "pages/cloud_server/server_manage/files/components/texts.h"

#include <QHash>

namespace orvo {

FileDragMimeData::FileDragMimeData(QList<FileDragEntry> files) : m_files(std::move(files)) {
    QStringList names;
    names.reserve(m_files.size());
    for (const FileDragEntry& file : m_files)
        names << file.name;
    setText(names.join(u'\n'));
}

QString FileDragMimeData::suggestedName() const {
    return m_files.size() == 1 ? m_files.front().name
                               : QString::number(m_files.size()) + file_view_texts::kFilesSuffix;
}

FileDragMimeData* FileDragMimeData::fromSelection(const QList<FileItem>& items,
                                                  const QSet<QString>& selectedPaths) {
    QList<FileDragEntry> files;
    for (const FileItem& item : items)
        if (selectedPaths.contains(item.path))
            files.append({item.path, item.name, item.isFolder()});
    return files.isEmpty() ? nullptr : new FileDragMimeData(std::move(files));
}

QList<FileItem> FileDragMimeData::droppedItems(const QMimeData* data, const QList<FileItem>& items,
                                               const QDateTime& now) {
    const auto* own = qobject_cast<const FileDragMimeData*>(data);
    if (!own || own->type() != u"files")
        return {};
    QHash<QString, const FileItem*> byPath;
    byPath.reserve(items.size());
    for (const FileItem& item : items)
        byPath.insert(item.path, &item);
    QList<FileItem> dropped;
    dropped.reserve(own->m_files.size());
    for (const FileDragEntry& file : own->m_files) {
        if (const FileItem* known = byPath.value(file.path)) {
            dropped.append(*known);
            continue;
        }
        FileItem stale;
        stale.name = file.name;
        stale.path = file.path;
        stale.type = file.isFolder ? FileType::folder : FileType::unknown;
        stale.modified = now;
        dropped.append(std::move(stale));
    }
    return dropped;
}

} // namespace orvo
