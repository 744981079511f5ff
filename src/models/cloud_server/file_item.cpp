#include "models/cloud_server/file_item.h"

namespace orvo {

FileItem FileItem::fromServerFile(const ServerFile& file, const QString& folderPath) {
    FileItem item;
    item.name = file.basename;
    item.type = determineFileType(file.type, file.basename);
    item.size = file.fileSize;
    item.modified = file.modified();
    item.path = folderPath + file.basename;
    if (item.isFolder())
        item.path += u'/';
    item.url = file.url;
    return item;
}

QList<FileItem> fileItemsOf(const QList<ServerFile>& files, const QString& folderPath) {
    QList<FileItem> items;
    items.reserve(files.size());
    for (const ServerFile& file : files)
        items.append(FileItem::fromServerFile(file, folderPath));
    return items;
}

QString FileUtils::formatDate(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const QDate date = local.date();
    const QTime clock = local.time();
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')); };
    return QString::number(date.year()) + u'-' + two(date.month()) + u'-' + two(date.day()) + u' ' +
           two(clock.hour()) + u':' + two(clock.minute());
}

QString FileUtils::formatFileSize(qint64 bytes) {
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = kKiB * 1024;
    constexpr qint64 kGiB = kMiB * 1024;
    if (bytes < kKiB)
        return QStringLiteral("%1 B").arg(bytes);
    if (bytes < kMiB)
        return QStringLiteral("%1 KB").arg(double(bytes) / kKiB, 0, 'f', 1);
    if (bytes >= kGiB)
        return QStringLiteral("%1 GB").arg(double(bytes) / kGiB, 0, 'f', 1);
    return QStringLiteral("%1 MB").arg(double(bytes) / kMiB, 0, 'f', 1);
}

} // namespace orvo
