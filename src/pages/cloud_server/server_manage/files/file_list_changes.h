#pragma once

#include "models/cloud_server/file_item.h"

#include <QList>

namespace orvo {

// Whether a new listing of a folder differs from the shown one in what the views show of it: the
// number of entries, an entry's path, size or modified instant (and its time zone flag). Kinds and
// preview addresses are not compared. Linear: the old list is indexed by path once.
bool hasFileListChanges(const QList<FileItem>& oldItems, const QList<FileItem>& newItems);

} // namespace orvo
