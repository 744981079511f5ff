#include "pages/cloud_server/server_manage/files/server_path.h"

#include <QStringList>

namespace orvo {

QString ServerPath::getParentDirectory(const QString& path) {
    QString folder = path;
    if (!folder.endsWith(QLatin1Char('/')))
        folder.append(QLatin1Char('/'));
    if (folder == u"/")
        return folder;
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'), folder.size() - 2);
    return slash < 0 ? QStringLiteral("/") : folder.left(slash + 1);
}

QString ServerPath::getAbsolutePath(const QString& base, const QString& relative) {
    if (relative.startsWith(QLatin1Char('/')))
        return relative;
    QStringList pieces = base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& piece : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == u"..") {
            if (!pieces.isEmpty())
                pieces.removeLast();
        } else if (piece != u".") {
            pieces.append(piece);
        }
    }
    return pieces.isEmpty() ? QStringLiteral("/")
                            : QLatin1Char('/') + pieces.join(QLatin1Char('/')) + QLatin1Char('/');
}

} // namespace orvo
