#include "pages/cloud_server/server_manage/files/components/breadcrumb_segments.h"

#include "pages/cloud_server/server_manage/files/components/texts.h"

#include <QStringList>

namespace orvo {

namespace {

QString relativeTo(const QString& currentPath, const QString& folderPath) {
    if (folderPath == currentPath)
        return {};
    const QStringList current = currentPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QStringList folder = folderPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    qsizetype common = 0;
    while (common < current.size() && common < folder.size() && current[common] == folder[common])
        ++common;
    return QStringLiteral("../").repeated(current.size() - common);
}

} // namespace

QList<BreadcrumbSegment> breadcrumbSegments(const QString& currentPath) {
    QStringList parts{QStringLiteral("/")};
    if (currentPath != u"/") {
        QString rest = currentPath.startsWith(QLatin1Char('/')) ? currentPath.mid(1) : currentPath;
        if (rest.size() > 1 && rest.endsWith(QLatin1Char('/')))
            rest.chop(1);
        if (!rest.isEmpty())
            parts.append(rest.split(QLatin1Char('/')));
    }
    QList<BreadcrumbSegment> segments;
    segments.reserve(parts.size());
    QString folder = QStringLiteral("/");
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            folder += parts[i] + QLatin1Char('/');
        segments.append({i == 0 ? file_manager_texts::kRoot : parts[i], folder, folder == currentPath,
                         relativeTo(currentPath, folder)});
    }
    return segments;
}

} // namespace orvo
