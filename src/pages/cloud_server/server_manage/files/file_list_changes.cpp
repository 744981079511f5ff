#include "pages/cloud_server/server_manage/files/file_list_changes.h"

#include <QHash>

namespace orvo {

bool hasFileListChanges(const QList<FileItem>& oldItems, const QList<FileItem>& newItems) {
    if (oldItems.size() != newItems.size())
        return true;
    QHash<QString, const FileItem*> byPath;
    byPath.reserve(oldItems.size());
    for (const FileItem& item : oldItems)
        byPath.insert(item.path, &item);
    for (const FileItem& item : newItems) {
        const FileItem* old = byPath.value(item.path);
        if (!old || old->size != item.size || old->modified != item.modified ||
            old->modified.timeSpec() != item.modified.timeSpec())
            return true;
    }
    return false;
}

} // namespace orvo
