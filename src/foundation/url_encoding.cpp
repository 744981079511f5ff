#include "foundation/url_encoding.h"

#include <QUrl>
#include <stdexcept>

namespace orvo {

QString apiPathSegment(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString checkedApiPathSegment(const QString& value) {
    if (value.isEmpty() || value == u"." || value == u"..")
        throw std::invalid_argument("an empty, \".\" or \"..\" path segment names no resource");
    return apiPathSegment(value);
}

QUrlQuery encodedQuery(const QList<QPair<QString, QString>>& items) {
    QUrlQuery query;
    for (const auto& item : items) {
        // Already encoded: QUrlQuery keeps percent escapes of delimiters as they are.
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(item.first)),
                           QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    }
    return query;
}

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

} // namespace orvo
