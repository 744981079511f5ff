#pragma once

#include "models/cloud_server/server_file.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// One entry of the shown folder as the file views draw it and the file manager selects, opens
// and moves it; identified by its path.
struct FileItem {
    QString name;
    FileType type = FileType::unknown;
    qint64 size = 0;
    QDateTime modified; // the instant; FileUtils::formatDate shows its local fields
    QString path;       // the folder's path, the name, and "/" for a folder
    std::optional<QString> url;

    bool isFolder() const { return type == FileType::folder; }

    // The item of `file` listed in `folderPath` (absolute, ending in "/"). The name must pass
    // isValidServerFileName, as readServerFileList ensures.
    static FileItem fromServerFile(const ServerFile& file, const QString& folderPath);

    bool operator==(const FileItem&) const = default;
};

QList<FileItem> fileItemsOf(const QList<ServerFile>& files, const QString& folderPath);

// The date, size and icon texts of the file views.
class FileUtils {
public:
    // "2024-03-05 09:07" from the local fields; the year as its plain number (987 stays "987").
    static QString formatDate(const QDateTime& time);
    // 1024-based with one decimal: "512 B", "1.5 KB", "1024.0 MB", "1.0 GB".
    static QString formatFileSize(qint64 bytes);
};

} // namespace orvo
