#include "os/linux/linux_folder_preparer.h"

#include "foundation/owner_only_dir.h"
#include "os/texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace orvo::os {

namespace {

PreparedFolder refused(const char* text, const QString& path) {
    PreparedFolder out;
    out.error = (QString::fromUtf8(text) + path).toStdString();
    return out;
}

bool isPlainName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(QChar(0));
}

} // namespace

PreparedFolder LinuxFolderPreparer::prepare(const std::wstring& base,
                                            const std::vector<std::wstring>& parts) {
    for (const std::wstring& part : parts)
        if (!isPlainName(QString::fromStdWString(part)))
            return refused(texts::kFolderNameInvalid, QString::fromStdWString(part));
    QString path = QString::fromStdWString(base);
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return refused(texts::kFolderBaseMissing, path);

    for (const std::wstring& part : parts) {
        path = QDir(path).filePath(QString::fromStdWString(part));
        QFileInfo folder(path);
        // A link is refused before anything else, a dangling one too.
        if (!folder.isSymLink() && !folder.exists()) {
            if (!makeOwnerOnlyDir(path))
                return refused(texts::kFolderCreateFailed, path);
            folder.refresh();
        }
        if (folder.isSymLink())
            return refused(texts::kFolderIsLink, path);
        if (!folder.isDir())
            return refused(texts::kFolderIsFile, path);
    }

    // Links are listed, never followed, so the walk stays inside the folder.
    QDirIterator inside(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
    while (inside.hasNext()) {
        inside.next();
        if (inside.fileInfo().isSymLink())
            return refused(texts::kFolderHoldsLink, inside.filePath());
    }
    PreparedFolder out;
    out.path = path.toStdWString();
    return out;
}

} // namespace orvo::os
