#pragma once

#include "dev_request.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace orvo::dev {

// A route by pattern: segments that start with ':' are parameters ("/channel/:id/members").
struct DevRoute {
    QByteArray method;
    QString pattern;
    DevHandler handler;
};

// The segments of a path. Cut from the path as sent (still percent-encoded), so that an encoded "/"
// inside a parameter (a pasted link as an invitation code, a file path as one segment) stays in
// that parameter.
QStringList routeSegments(const QString& encodedPath);

// Whether `segments` (of a path as sent) fit `pattern` (the segments of a route's pattern); each
// parameter's segment is decoded into `params`.
bool matchRoute(const QStringList& pattern, const QStringList& segments, QHash<QString, QString>& params);

} // namespace orvo::dev
