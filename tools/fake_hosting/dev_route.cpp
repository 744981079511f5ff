#include "dev_route.h"

#include <QUrl>

namespace orvo::dev {

QStringList routeSegments(const QString& encodedPath) {
    return encodedPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool matchRoute(const QStringList& pattern, const QStringList& segments, QHash<QString, QString>& params) {
    if (pattern.size() != segments.size())
        return false;
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern[i].startsWith(QLatin1Char(':')))
            params.insert(pattern[i].mid(1), QUrl::fromPercentEncoding(segments[i].toUtf8()));
        else if (pattern[i] != segments[i])
            return false;
    }
    return true;
}

} // namespace orvo::dev
