#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

namespace orvo {

// An outside value (an id, a name) put into an API path: percent-encoded as exactly one path
// segment, so "a/b", "..", "?" or "#" can never change which endpoint is called.
QString apiPathSegment(const QString& value);

// A query whose keys and values are fully percent-encoded, "+" included: QUrlQuery alone leaves
// "+" as it is, and servers read a bare "+" in a query as a space.
QUrlQuery encodedQuery(const QList<QPair<QString, QString>>& items);

} // namespace orvo
