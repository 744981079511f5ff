#pragma once

#include "models/cloud_server/file_item.h"

#include <QList>
#include <QPixmap>
#include <QSet>
#include <functional>
#include <optional>

namespace orvo {

// The card under the pointer while entries are dragged: an icon (a folder for one folder, a file
// for one file, a stack for several) and a disc with the count.
class FileDragPreview {
public:
    static constexpr QSize kSize{72, 40};

    FileDragPreview(int count, std::optional<FileType> fileType) : m_count(count), m_fileType(fileType) {}

    int count() const { return m_count; }
    std::optional<FileType> fileType() const { return m_fileType; }
    // The glyph of the icon: "folder", "insert_drive_file" or "file_copy".
    const char* glyph() const;
    QPixmap pixmap(qreal ratio) const;

private:
    int m_count;
    std::optional<FileType> m_fileType;
};

// Builds, when a drag starts, the preview of the selection: its count, and for one selected entry
// the kind of the first entry of `items` that is selected.
std::function<FileDragPreview()> createFileDragPreviewBuilder(QList<FileItem> items,
                                                              QSet<QString> selectedPaths);

} // namespace orvo
