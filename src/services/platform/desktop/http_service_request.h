#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <optional>

namespace orvo {

// Caps of one loopback request; a request beyond them is refused before more of it is read.
struct HttpServiceLimits {
    qsizetype maxHeadBytes = 8 * 1024; // request line and headers
    int maxHeaderCount = 64;
    qsizetype maxBodyBytes = 64 * 1024;
};

// One request as the loopback server parsed it.
struct HttpServiceRequest {
    QByteArray method;                            // as sent (methods are case-sensitive)
    QByteArray target;                            // as sent
    QByteArray path;                              // the target without query and fragment
    QByteArray version;                           // "HTTP/1.0" or "HTTP/1.1"
    QList<QPair<QByteArray, QByteArray>> headers; // names lower-cased, values trimmed, in order
    QByteArray body;

    // The first header of that (lower-case) name.
    std::optional<QByteArray> header(const QByteArray& name) const;
    int headerCount(const QByteArray& name) const;
};

} // namespace orvo
