#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

namespace orvo {

// An outside value (an id, a name) put into an API path: percent-encoded as exactly one path
// segment, so "a/b", "..", "?" or "#" can never change which endpoint is called.
QString apiPathSegment(const QString& value);

// The same for a value that must name one resource below the path: "", "." and ".." would
// address the parent or the listing instead, so they raise std::invalid_argument before any
// request is made.
QString checkedApiPathSegment(const QString& value);

// A query whose keys and values are fully percent-encoded, "+" included: QUrlQuery alone leaves
// "+" as it is, and servers read a bare "+" in a query as a space.
QUrlQuery encodedQuery(const QList<QPair<QString, QString>>& items);

// The client's one rule for an address of the web: http or https with a host. Only such an
// address is opened in the browser or loaded as a picture from outside.
bool isWebAddress(const QUrl& url);

} // namespace orvo
